/*
 * Checks that preferences survive restarts, damaged files, failed writes and killed processes, and
 * that secrets do not lie readable on disk. The usual path is to set values, let Save, a world
 * step or Restart write them, and read them back after Restart, when they have to come from the
 * files. Failures are staged in the sandbox folder itself: broken contents, a directory in the
 * file's place, or a forked child that hits a size limit or is killed. The logs, the failure
 * callback and the folder's contents then show how the failure was handled.
 */
#include "engine/io/prefs.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

#if defined(__SANITIZE_THREAD__)
#define QF_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
// Clang is asked through __has_feature. The question needs an #if of its own, because a
// preprocessor without that feature could not parse the call.
#define QF_THREAD_SANITIZER 1
#endif
#endif

// The Sandbox base is built before these members, so folder is ready when the paths are formed.
struct PrefsTest : testing::Test, Sandbox {
    const fs::path file = folder / "preferences.json";
    const fs::path keyFile = folder / "preferences.key";
};

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARestart) {
    Prefs::SetInt("channel", -3);
    Prefs::SetFloat("volume", 0.3F);
    Prefs::SetString("name", "มิโซะ");
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("channel"), -3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.3F);
    EXPECT_EQ(Prefs::GetString("name"), "มิโซะ");
    // A string read as an integer gives the fallback and is not converted.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("channel"));
}

TEST_F(PrefsTest, SecretsReachTheDiskWithinAFrameSealedAndOwnerOnly) {
    Prefs::SetSecret("login", "correct-horse");
    // No Save is called: one step of the world has to be enough to write a secret.
    World::Current().Step();

    for (const fs::path& path : {file, keyFile}) {
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_FALSE(DataFolderHolds("correct-horse"));
    // Twelve Base64 characters stand for the first nine bytes, "correct-h", and do not depend on
    // what follows, so this finds an encoded copy of any length.
    EXPECT_FALSE(DataFolderHolds(Crypto::ToBase64("correct-horse").substr(0, 12)));
    Restart();
    EXPECT_EQ(Prefs::GetString("login"), "correct-horse");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideNotOverwritten) {
    // The broken file must be in place before the first use of the preferences, which then meet it
    // when they load.
    Files::WriteAtomically(file, R"({"login": {"text": "half of a pass)");
    Prefs::SetInt("channel", 1);
    Prefs::Save();

    EXPECT_THAT(Logged(LogType::Warning), ElementsAre(HasSubstr("set aside")));
    EXPECT_TRUE(DataFolderHolds("half of a pass"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("channel"), 1);
}

TEST_F(PrefsTest, WithADamagedKeyOldSecretsAreAbsentAndNewOnesWork) {
    Prefs::SetSecret("old", "1");
    Restart();
    // Written after the restart and before the first read, so the stub is what gets loaded as the
    // key.
    Files::WriteAtomically(keyFile, "stub of a key");

    EXPECT_FALSE(Prefs::HasKey("old"));
    Prefs::SetSecret("new", "2");
    Restart();
    EXPECT_EQ(Prefs::GetString("new"), "2");
    // The damaged key is kept in the folder although a new one has taken its place.
    EXPECT_TRUE(DataFolderHolds("stub of a key"));
}

TEST_F(PrefsTest, ChangesThatCouldNotBeSavedStayPendingAndAreReportedOnce) {
    int reports = 0;
    Prefs::OnSaveFailed(Owner::Forever(), [&reports] { ++reports; });
    Prefs::SetInt("channel", 2);
    fs::create_directory(file);  // stands in for a full or read-only folder
    Prefs::Save();
    Prefs::SetInt("channel", 3);
    Prefs::Save();
    EXPECT_THAT(Logged(LogType::Exception), Each(HasSubstr("Cannot write")));
    // Two saves failed, but the second belongs to the same run of failures and is not reported
    // again.
    EXPECT_EQ(reports, 1);
    // The one entry is the directory that stands in the file's place.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a draft is left behind";

    fs::remove(file);
    // The change to 3 is still pending, so this save succeeds and makes the next failure count as
    // a new one.
    Prefs::Save();
    fs::remove(file);
    fs::create_directory(file);
    Prefs::SetInt("channel", 4);
    Prefs::Save();
    EXPECT_EQ(reports, 2) << "a failure after a working save is reported again";

    fs::remove(file);
    // No save comes between, so Restart itself has to write the pending 4.
    Restart();
    EXPECT_EQ(Prefs::GetInt("channel"), 4);
}

TEST_F(PrefsTest, ADiskThatFillsUpDuringASaveKeepsTheLastSavedFileWhole) {
#ifdef QF_THREAD_SANITIZER
    // The saver has to be a child of its own, for the file size limit. Under the thread sanitizer a child
    // forked from a process with threads now and then dies in the sanitizer's own code, and saving the
    // preferences runs on one thread anyway.
    GTEST_SKIP() << "a forked child is not reliable under the thread sanitizer";
#endif
    Prefs::SetSecret("login", "guest token");
    Prefs::Save();
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        // Writes past 16 KiB fail as they do on a full disk, after the file has been opened and begun.
        signal(SIGXFSZ, SIG_IGN);
        // The filler of 64 KiB passes this limit. With the signal ignored, the write returns an
        // error and does not end the process.
        const rlimit limit{16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        int reports = 0;
        Prefs::OnSaveFailed(Owner::Forever(), [&reports] { ++reports; });
        Prefs::SetString("filler", std::string(64 * 1024, 'a'));
        Prefs::Save();
        // Leaves without the exit handlers and static destructors copied from the parent. The exit
        // code is the only result that reaches it.
        _exit(reports == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save is reported once";

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(names, UnorderedElementsAre("preferences.json", "preferences.key")) << "no draft is left";
    // The child changed its own copy of the memory, so the parent learns what the save left behind
    // by reading the files again.
    Restart();
    EXPECT_EQ(Prefs::GetString("login"), "guest token");
    EXPECT_FALSE(Prefs::HasKey("filler"));
    EXPECT_THAT(Logged(LogType::Warning), IsEmpty()) << "nothing was damaged";
}

TEST_F(PrefsTest, AClientKilledWhileSavingStillHasItsLoginAtTheNextStart) {
    Prefs::SetSecret("login", "guest token");
    Prefs::Save();
    for (int round = 0; round < 5; ++round) {
        // The saver says when its first save is done, so that however slow the machine, the kill falls among
        // saves that follow one another, at a different point each round.
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(saved[0]);
            for (int count = 0;; ++count) {
                // The letter changes with each save, from a to z and round again, so successive
                // files differ.
                Prefs::SetString("filler", std::string(64 * 1024, static_cast<char>('a' + count % 26)));
                Prefs::SetSecret("login", "guest token");
                Prefs::Save();
                if (count == 0 && write(saved[1], "s", 1) != 1) {
                    _exit(1);
                }
            }
        }
        // The parent has to close its copy of the write end. Otherwise the read below would wait
        // forever if the child died before writing.
        close(saved[1]);
        char done = 0;
        ASSERT_EQ(read(saved[0], &done, 1), 1) << "the saver saved once";
        close(saved[0]);
        // The rounds wait 0, 3, 6, 9 and 12 milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        ASSERT_EQ(kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        // Shows that the saver was still looping when the kill reached it and had not left by
        // itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        Restart();
        EXPECT_EQ(Prefs::GetString("login"), "guest token") << "round " << round;
        // The full length shows that a whole save was found, whichever one it was.
        EXPECT_EQ(Prefs::GetString("filler").size(), 64 * 1024) << "round " << round;
        EXPECT_THAT(Logged(LogType::Warning), IsEmpty()) << "nothing was damaged";
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(names, UnorderedElementsAre("preferences.json", "preferences.key"))
        << "the drafts of killed saves are cleared at the start";
}

}  // namespace
}  // namespace qf
