// The server's program as ./run starts it: each way of being told to stop ends it cleanly.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/io/crypto.h"

namespace qf::server {
namespace {

namespace fs = std::filesystem;

class ServerProgram : public testing::TestWithParam<int> {
protected:
    ~ServerProgram() override {
        if (server > 0) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// Starts the program beside this test's own, and waits until it has written its deployment file.
    void Start() {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "quillfen-server";
        const std::string data = (folder / "server").string();
        const std::string deployment = (folder / "deployment.yaml").string();
        server = fork();
        ASSERT_GE(server, 0);
        if (server == 0) {
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--deployment",
                  deployment.c_str(), "--port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(deployment) || fs::file_size(deployment) == 0) {
            ASSERT_EQ(waitpid(server, nullptr, WNOHANG), 0) << "the server ended before it listened";
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "the server never listened";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    const fs::path folder = fs::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier());
    pid_t server = 0;
};

// Ctrl-C, a plain kill, and the hang-up of a terminal that is closed.
TEST_P(ServerProgram, StopsCleanlyAndLeavesItsDatabaseWhole) {
    Start();
    ASSERT_TRUE(fs::exists(folder / "server" / "accounts.sqlite-wal"));
    ASSERT_EQ(kill(server, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(server, &status, 0), server);
    server = 0;
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    EXPECT_TRUE(fs::exists(folder / "server" / "accounts.sqlite"));
    EXPECT_FALSE(fs::exists(folder / "server" / "accounts.sqlite-wal")) << "the database was not closed";
}

INSTANTIATE_TEST_SUITE_P(Signals, ServerProgram, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

}  // namespace
}  // namespace qf::server
