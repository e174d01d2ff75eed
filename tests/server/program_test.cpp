// The server's program as ./run starts it: each way of being told to stop ends it cleanly, and a data folder
// that it cannot write stops it with the reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/io/crypto.h"

namespace qf::server {
namespace {

namespace fs = std::filesystem;

// Serves as both user id and group id for the process that gives up its superuser rights.
constexpr uid_t NOBODY = 65534;

// Runs the real program as a child process; the parameter is the signal that tells it to stop.
// While server is above zero there is a child that still has to be waited for, and the destructor
// ends it if the test stopped early.
class ServerProgram : public testing::TestWithParam<int> {
protected:
    ~ServerProgram() override {
        // The check matters for more than tidiness: kill with 0 would hit this test's whole
        // process group, and with -1 every process it may signal.
        if (server > 0) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
        // The overload with an error code does not throw, as an exception out of a destructor
        // would end the whole test program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// Starts the program beside this test's own, and waits until it has written its deployment file.
    void Start() {
        // The server is expected in the same folder as the running test binary, whatever the
        // working directory is.
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "quillfen-server";
        const std::string data = (folder / "server").string();
        const std::string deployment = (folder / "deployment.yaml").string();
        server = fork();
        ASSERT_GE(server, 0);
        if (server == 0) {
            // Port 0 lets the system pick a free port, so that servers running at the same time do
            // not collide.
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--deployment",
                  deployment.c_str(), "--port", "0", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffers that the
            // child copied from the test program, which would otherwise run or be written twice.
            _exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The file can exist for a moment before its text is in it, so an empty one still means
        // waiting. The existence test comes first because file_size throws for a missing file.
        while (!fs::exists(deployment) || fs::file_size(deployment) == 0) {
            // With WNOHANG, 0 means that the child is still running; a server that ended is
            // reported at once rather than after 30 seconds.
            ASSERT_EQ(waitpid(server, nullptr, WNOHANG), 0) << "the server ended before it listened";
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "the server never listened";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A random name gives each test its own folder, so no test sees another's database.
    const fs::path folder = fs::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier());
    pid_t server = 0;
};

// Ctrl-C, a plain kill, and the hang-up of a terminal that is closed.
TEST_P(ServerProgram, StopsCleanlyAndLeavesItsDatabaseWhole) {
    Start();
    // The log has to exist while the server runs; otherwise its absence at the end would prove
    // nothing.
    ASSERT_TRUE(fs::exists(folder / "server" / "accounts.sqlite-wal"));
    ASSERT_EQ(kill(server, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(server, &status, 0), server);
    // The child has been waited for and its id may be given to another process, so the destructor
    // must not signal it.
    server = 0;
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    EXPECT_TRUE(fs::exists(folder / "server" / "accounts.sqlite"));
    // SQLite removes the write-ahead log when the last connection closes properly. A process that
    // just died would leave it behind.
    EXPECT_FALSE(fs::exists(folder / "server" / "accounts.sqlite-wal")) << "the database was not closed";
}

INSTANTIATE_TEST_SUITE_P(Signals, ServerProgram, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             // Names the tests after the signals; GoogleTest allows only letters,
                             // digits and underscores here.
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

// One way to make the data folder unusable. Either function may be left empty: spoil runs in the
// test before the fork, limit in the child between fork and exec, so what it restricts never
// touches the test itself.
struct BadFolder {
    std::string name;
    /// Spoils the data folder before the start, or limits the program in its own process.
    std::function<void(const fs::path& data)> spoil;
    std::function<void()> limit;
    // The end of the line that the server must print, compared letter for letter.
    std::string reason;
};

class ServerDataFolder : public testing::TestWithParam<BadFolder> {
protected:
    ~ServerDataFolder() override {
        std::error_code ignored;
        // Gives the owner full rights back first, since entries cannot be removed from a read-only
        // folder.
        fs::permissions(folder / "server", fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    const fs::path folder = fs::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier());
};

TEST_P(ServerDataFolder, AFolderThatCannotBeWrittenStopsTheServerWithTheReason) {
    const BadFolder& bad = GetParam();
    const fs::path data = folder / "server";
    fs::create_directories(data);
    // Calling an empty std::function throws, hence the check here and before limit.
    if (bad.spoil) {
        bad.spoil(data);
    }
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "quillfen-server";
    const std::string errors = (folder / "errors.txt").string();
    const std::string deployment = (folder / "deployment.yaml").string();
    const pid_t server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        // The error file is opened before limit runs. Afterwards the process may be another user
        // who cannot create files in this folder, but a descriptor that is already open stays
        // usable, through exec as well.
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || dup2(err, STDERR_FILENO) < 0) {
            // 125, 126 and 127 mark a failed preparation, so none of them can pass for the 1 that
            // the server itself must return.
            _exit(126);
        }
        if (bad.limit) {
            bad.limit();
        }
        execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--deployment",
              deployment.c_str(), "--port", "0", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(server, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            // FAIL leaves the test at once, so the child is ended and waited for before it.
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
            FAIL() << "the server went on with a folder that it cannot write";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::stringstream said;
    said << std::ifstream(errors).rdbuf();
    EXPECT_EQ(said.str(), "quillfen-server: the server's database failed: " + bad.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ServerDataFolder,
    testing::Values(
        BadFolder{.name = "DirectoryInPlaceOfTheDatabase",
                  .spoil = [](const fs::path& data) { fs::create_directory(data / "accounts.sqlite"); },
                  .reason = "unable to open database file"},
        // Permissions do not hold for the superuser, who plays as nobody here, in a folder of nobody's.
        BadFolder{.name = "ReadOnly",
                  .spoil =
                      [](const fs::path& data) {
                          fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
                          // Runs only for the superuser. The folder must belong to nobody, as the
                          // owner bits set above would otherwise not be the ones that apply to the
                          // server.
                          if (geteuid() == 0 && chown(data.c_str(), NOBODY, NOBODY) != 0) {
                              throw std::runtime_error("the data folder could not be given to nobody");
                          }
                      },
                  .limit =
                      [] {
                          // The order is fixed: the groups go first and the user last, because
                          // after setuid the process no longer has the right to change its groups.
                          if (geteuid() == 0 &&
                              (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
                              _exit(125);
                          }
                      },
                  .reason = "unable to open database file"},
        // As on a full disk: the system takes no byte beyond the first block of a file.
        BadFolder{.name = "NoRoom",
                  .limit =
                      [] {
                          // By default this signal kills a process that writes past the limit.
                          // Ignored, it lets the write fail with an error that the server can
                          // report. Both the ignored signal and the limit carry over through exec.
                          signal(SIGXFSZ, SIG_IGN);
                          const rlimit room{.rlim_cur = 1024, .rlim_max = 1024};
                          setrlimit(RLIMIT_FSIZE, &room);
                      },
                  .reason = "disk I/O error"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qf::server
