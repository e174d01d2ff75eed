#include "engine/io/prefs.h"

#include <gmock/gmock.h>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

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
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("channel"));
}

TEST_F(PrefsTest, SecretsReachTheDiskWithinAFrameSealedAndOwnerOnly) {
    Prefs::SetSecret("login", "correct-horse");
    World::Current().Step();

    for (const fs::path& path : {file, keyFile}) {
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_FALSE(DataFolderHolds("correct-horse"));
    EXPECT_FALSE(DataFolderHolds(Crypto::ToBase64("correct-horse").substr(0, 12)));
    Restart();
    EXPECT_EQ(Prefs::GetString("login"), "correct-horse");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideNotOverwritten) {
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
    Files::WriteAtomically(keyFile, "stub of a key");

    EXPECT_FALSE(Prefs::HasKey("old"));
    Prefs::SetSecret("new", "2");
    Restart();
    EXPECT_EQ(Prefs::GetString("new"), "2");
    EXPECT_TRUE(DataFolderHolds("stub of a key"));
}

TEST_F(PrefsTest, ChangesThatCouldNotBeSavedStayPending) {
    Prefs::SetInt("channel", 2);
    fs::create_directory(file);
    Prefs::Save();
    EXPECT_THAT(Logged(LogType::Exception), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "the draft is left behind";

    fs::remove(file);
    Restart();
    EXPECT_EQ(Prefs::GetInt("channel"), 2);
}

}  // namespace
}  // namespace qf
