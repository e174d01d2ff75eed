/*
 * Plays the game's start from the logo to the title or the lobby, and checks what is remembered,
 * reported and told to the player when a start succeeds or is disturbed. Each test owns a Journey,
 * and every further `journey.Start()` in it is a restart over the data that the earlier runs
 * saved. Faults come from a stopped server, a fake host, a broken asset or a blocked folder; the
 * test then mends the cause and retries or restarts. Host addresses have to be set before the
 * start that uses them, while log allowances are given once that run has begun.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "data/store/current_data.h"
#include "engine/host/content_folder.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/prefs.h"
#include "tests/support/fake_remote/fake_remote.h"
#include "tests/support/journey/journey.h"
#include "ui/game/scene_loading.h"

namespace qf {
namespace {

TEST(StartUp, AGuestReachesTheLobbyAndIsBackThereAfterARestart) {
    Journey journey;
    journey.Start();
    journey->StepSeconds(1);
    journey->Picture("logo");
    journey.PassFirstDialogs();
    journey->Picture("title");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->Aim("CreateGuestId/StartGame");
    journey->Picture("guest");
    journey->Click("CreateGuestId/StartGame");
    journey.WaitForLobby();
    journey->Picture("lobby");
    // Copied out before the restart, to show that the same account comes back and not a new guest.
    const int userId = Utility::CurrentUserData().GetUserId();
    EXPECT_FALSE(Utility::CurrentUserData().GetCatData().empty());

    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(Utility::CurrentUserData().GetUserId(), userId);
    // The kept login must lead past the login scene. The catalog's small hash file is fetched to
    // compare, and as it matches the cached one, the catalog itself is not downloaded again.
    EXPECT_FALSE(journey->log.Saw("loaded scene Login"));
    EXPECT_TRUE(journey->log.Saw("catalog_default.hash"));
    EXPECT_FALSE(journey->log.Saw("catalog_default.json"));
}

TEST(StartUp, TheLogoFadesInStaysASecondAndFadesOutBeforeTheGameStarts) {
    Journey journey;
    journey.Start();
    // The two checks stand at 1.9 and 2.1 seconds, so the game object has to appear between them:
    // neither during the logo nor noticeably after it.
    journey->StepSeconds(1.9F);
    EXPECT_FALSE(World::Current().FindComponent<Game>());
    journey->StepSeconds(0.2F);
    EXPECT_TRUE(World::Current().FindComponent<Game>());
}

TEST(StartUp, EveryStartIsReportedAndTheDailyLoginOnceADay) {
    Journey journey;
    // Counts only the events of the current run, as the list starts empty with each start. That is
    // why the second start expects 0 and not 1.
    const auto dailyLogins = [&journey] {
        return std::ranges::count(journey.Sdks().analytics.events, "daily_login_complete",
                                  &desktop::AnalyticsStandIn::LoggedEvent::name);
    };
    journey.StartAsNewGuest();
    EXPECT_EQ(dailyLogins(), 1);
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(dailyLogins(), 0) << "later that day";
    // A whole day, 86,400 seconds, reaches the next date whatever the hour at which the test
    // began.
    journey->TestClock().Advance(24 * 60 * 60);
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(dailyLogins(), 1) << "the next day";

    // The reports reach the server's log in their own time, so the file is read anew at each step.
    // A file that does not exist yet counts as no starts.
    journey->StepUntil([&journey] {
        const std::string log = Files::Read(journey.ServerFolder() / "activity.log").value_or("");
        int starts = 0;
        for (std::size_t at = log.find("first_open"); at != std::string::npos;
             at = log.find("first_open", at + 1)) {
            ++starts;
        }
        // One entry for each of the three starts above. The match is exact, so the wait is not met
        // by a log that already holds four.
        return starts == 3;
    });
}

TEST(StartUp, WhileTheBundleHostIsDownEachTryEndsInTheRetryDialog) {
    Journey journey;
    journey.StopServer();
    journey.Start();
    journey->log.Allow("FCM");
    // The first retry is made with the server still down, and the next line waits for the dialog
    // to come back: a failed retry must offer another.
    journey->Click("TextCustomDialog/Confirm");
    journey->Aim("TextCustomDialog/Confirm");
    journey->StepSeconds(1);
    journey->Picture("retry");
    EXPECT_FALSE(journey->Find("TextCustomDialog/CloseButton"));

    // Only the server comes back; the game keeps running, so the retry itself has to recover
    // without a restart.
    journey.StartServer();
    journey->Click("TextCustomDialog/Confirm");
    journey.PassFirstDialogs();
}

TEST(StartUp, ADownloadOfTheTablesThatIsCutMidwayCanBeRepeated) {
    FakeRemote host;
    // The line ends in a carriage return and a line feed, and neither may become part of the
    // address that the game reads from it.
    host.Answer("/qen/bundle/entrypoint-1.yaml", {"url: " + host.Url("/data") + "\r\n"});
    std::string tablesPath;
    std::string tables;
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "remote/Linux")) {
        const std::string name = file.path().filename();
        const std::string body = Files::Read(file).value();
        host.Answer("/data/Linux/" + name, {body});
        // The tables' file is found by its prefix, as the rest of its name is not fixed here. Path
        // and content are kept for the two answers given below.
        if (name.starts_with("database-")) {
            tablesPath = "/data/Linux/" + name;
            tables = body;
        }
    }
    // Has to follow the loop, since it replaces the whole answer that the loop gave for this path.
    host.Answer(tablesPath, {.body = tables, .delivery = FakeRemote::Reply::Delivery::CutMidway});

    Journey journey;
    journey.ClientDeployment().addresses.bundleData = host.Url();
    journey.Start();
    journey->log.Expect("database");
    journey->Aim("TextCustomDialog/Confirm");

    // The whole file is served from here on. The retry passes only if the half received before is
    // not taken for the finished file.
    host.Answer(tablesPath, {tables});
    journey->Click("TextCustomDialog/Confirm");
    journey.PassFirstDialogs();
}

TEST(StartUp, ABrokenTableIsNamedToThePlayerAndALaterTryCanPass) {
    Journey journey;
    journey.Start();
    // Put in before the first step, ahead of the loading of the tables. This text is valid YAML
    // with the wrong content, while the cats' file further down breaks off and cannot be parsed;
    // both kinds must be named.
    journey->AddAsset("database/default_player", "{rank: 1}");
    journey->log.Expect("database/default_player");
    journey->Aim("TextCustomDialog/Confirm");
    EXPECT_TRUE(journey->Shows("database/default_player"));
    EXPECT_FALSE(journey->Find("TextCustomDialog/CloseButton"));
    journey->Picture("broken_table");

    // The cats' looks load beside the tables, and are named as well.
    const auto bundled = [](const std::string& key) {
        // The key "cats/config" leads to "bundled/cats/config.yaml". An unreadable file makes
        // value() throw, so the test stops instead of handing the game an empty table.
        return Files::Read(ContentFolder() / "bundled" / (key + ".yaml")).value();
    };
    journey->AddAsset("database/default_player", bundled("database/default_player"));
    journey->AddAsset("cats/config", "{characters: [");
    journey->log.Expect("cats/config");
    journey->Click("TextCustomDialog/Confirm");
    // The earlier dialog has the same Confirm button, so the test waits for the new name in the
    // text to know that this is the second failure.
    journey->StepUntil([&] { return journey->Shows("cats/config"); });

    journey->AddAsset("cats/config", bundled("cats/config"));
    journey->Click("TextCustomDialog/Confirm");
    journey.PassFirstDialogs();
}

TEST(StartUp, AnUpdatedCatalogThatCouldNotBeFetchedIsFetchedAtTheNextStart) {
    FakeRemote host;
    host.Answer("/qen/bundle/entrypoint-1.yaml", {"url: " + host.Url("/data") + "\n"});
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "remote/Linux")) {
        const std::string name = file.path().filename();
        host.Answer("/data/Linux/" + name, {Files::Read(file).value()});
    }
    const std::string catalog = "/data/Linux/catalog_default.json";
    Journey journey;
    journey.ClientDeployment().addresses.bundleData = host.Url();
    journey.Start();
    journey.PassFirstDialogs();

    // The new hash differs from the cached one, which makes the game ask for the catalog again.
    // Only that next request fails; later ones get the full file.
    host.Answer("/data/Linux/catalog_default.hash", {"a newer catalog"});
    host.AnswerOnce(catalog, {.status = 500});
    journey.Start();
    journey->Aim("TextCustomDialog/Confirm");

    // The player quits rather than trying again; the cached catalog is still the older one.
    journey.Start();
    journey->WaitFor("LoginSelection");
    // The three requests are the first start, the failed update and the last start. Had the new
    // hash been stored despite the failure, the last start would have found nothing to fetch and
    // the count would be 2.
    EXPECT_EQ(host.Requests(catalog).size(), 3U);
}

TEST(StartUp, TheDeleteKeyAndTheLogButtonAreOnlyOnADevelopersChannel) {
    Journey journey;
    journey.Start();
    // Channel 1 comes last because its Delete key wipes the preferences and asks the game to quit.
    for (const auto& [channel, wipes] : {std::pair{9, false}, {2, false}, {1, true}}) {
        Prefs::SetInt("ServerChannel", channel);
        journey.Start();
        journey->WaitFor("LoginSelection");
        // The log button too is for developers' servers, unless the hidden gesture turned it on.
        EXPECT_EQ(static_cast<bool>(journey->Find("LogButton")), wipes) << channel;
        journey->Press(Key::Delete);
        // The key press is handled in the next step, so the effects can be checked only after it.
        journey->Step();
        // The channel saved above serves as the witness: it is gone if the preferences were wiped.
        EXPECT_EQ(Prefs::HasKey("ServerChannel"), !wipes) << channel;
        EXPECT_EQ(World::Current().IsQuitRequested(), wipes) << channel;
    }
}

TEST(StartUp, AFolderThatTakesNoWritesIsNamedToThePlayerOnceAndTheChangesLandWhenItDoes) {
    Journey journey;
    journey.StartAsNewGuest();
    const std::filesystem::path preferences = Folders::Data() / "preferences.json";
    // What a full or read-only folder does to the next write.
    std::filesystem::remove(preferences);
    // A folder standing where the file belongs makes the write fail without touching any
    // permissions, which a privileged user would bypass.
    std::filesystem::create_directory(preferences);
    journey->log.Allow("Cannot write");
    Prefs::SetInt("probe", 1);
    journey->Aim("TextCustomDialog/Confirm");
    journey->StepSeconds(1);
    journey->Picture("save-failed");
    EXPECT_TRUE(journey->Shows("This device's settings and login could not be saved."));
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    // This write fails as well, but the player has already been told in this run, so no second
    // dialog may open.
    Prefs::SetInt("probe", 2);
    journey->StepSeconds(1);
    EXPECT_FALSE(journey->Find("TextCustomDialog")) << "told once";

    std::filesystem::remove(preferences);
    // The old file was removed along with the login it held, so this write has to save everything
    // and not just the changed value. Reaching the lobby after the restart shows that the login is
    // back too.
    Prefs::SetInt("probe", 3);
    journey->StepSeconds(1);
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(Prefs::GetInt("probe"), 3);
}

TEST(StartUp, AFolderThatTakesNoWritesFromTheFirstStartIsNamedToThePlayerBeforeTheLogin) {
    Journey journey;
    journey.Start();
    // What a full or read-only folder does to the game's first write, once it has found no file to read.
    Prefs::HasKey("probe");
    // On a first start the data folder itself may not exist yet, so the parents are created as
    // well.
    std::filesystem::create_directories(Folders::Data() / "preferences.json");
    journey->log.Allow("Cannot write");
    journey.PassFirstDialogs();
    journey->Aim("TextCustomDialog/Confirm");
    journey->StepSeconds(1);
    journey->Picture("save-failed-at-start");
    EXPECT_TRUE(journey->Shows("This device's settings and login could not be saved."));
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitUntilGone("TextCustomDialog");
    // The title must still work once the notice is closed.
    journey->Click("LoginSelection/OtherWay");
}

/// A first start in English that makes a guest account and stops on the screen that shows it, before Start.
void MakeAGuestInEnglishAndLeave(Journey& journey) {
    journey.Start();
    journey.PassFirstDialogs("English");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    // Once this button is there the account exists, but the player has not entered the game with
    // it.
    journey->WaitFor("CreateGuestId/StartGame");
}

TEST(StartUp, ANewGuestWhoLeavesOnTheAccountScreenComesBackInTheChosenLanguage) {
    Journey journey;
    MakeAGuestInEnglishAndLeave(journey);
    EXPECT_EQ(Prefs::GetString("Language"), "en");

    // Two restarts, because the first could still show the right language while saving a wrong
    // one, which only the second would reveal. Account and device are both checked each time.
    for (int start = 0; start < 2; ++start) {
        journey.Start();
        journey.WaitForLobby();
        EXPECT_EQ(Utility::CurrentUserData().GetLanguage(), Language::en) << start;
        EXPECT_EQ(Prefs::GetString("Language"), "en") << start;
    }
    journey->Picture("lobby");
}

TEST(StartUp, ALanguageChosenOnAnotherPhoneForANewGuestStandsWhenTheFirstPhoneComesBack) {
    Journey journey;
    MakeAGuestInEnglishAndLeave(journey);
    // The second phone has no saved login, so the credentials must be read off the screen before
    // the switch.
    const std::string username = journey->TextOf("CreateGuestId/Username/Value");
    const std::string password = journey->TextOf("CreateGuestId/Password/Value");

    // Changes whose saved data is used; the start that follows then runs as another device.
    journey.UseClient("second-phone");
    journey.Start();
    journey.PassFirstDialogs("Japanese");
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/LoginGuest");
    journey->Type("LoginGuest/Username", username);
    journey->Type("LoginGuest/Password", password);
    journey->Click("LoginGuest/Login");
    journey.WaitForLobby();
    // A guest's username is the user id. The test stops if they differ, as the languages below
    // mean something only for the same account.
    ASSERT_EQ(std::to_string(Utility::CurrentUserData().GetUserId()), username);
    EXPECT_EQ(Utility::CurrentUserData().GetLanguage(), Language::ja);

    // Back on the first phone, whose own setting still says English. The account's newer Japanese
    // has to win and be written over it.
    journey.UseClient("client");
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(Utility::CurrentUserData().GetLanguage(), Language::ja);
    EXPECT_EQ(Prefs::GetString("Language"), "ja");
    journey->Picture("lobby");
}

/// The screens before the lobby, in the language that the player chose at the first start.
class StartUpScreens : public testing::TestWithParam<const char*> {};

TEST_P(StartUpScreens, AreShownInThePlayersLanguage) {
    Journey journey;
    journey.Start();
    journey->Aim(fmt::format("SelectLanguage/{}", GetParam()));
    // The language comes first and stands in for the policy dialog: one title and one close button show.
    journey->WaitFor("PolicyDialog");
    // The policy dialog already exists at this point, so finding its node proves nothing; these
    // checks ask which window is really shown.
    EXPECT_TRUE(journey->ShowsWindow("SelectLanguage"));
    EXPECT_FALSE(journey->ShowsWindow("PolicyDialog"));
    journey->Picture("language");
    journey->Click(fmt::format("SelectLanguage/{}", GetParam()));
    journey->Aim("PolicyDialog/Confirm");
    EXPECT_TRUE(journey->ShowsWindow("PolicyDialog"));
    journey->StepSeconds(1);
    journey->Picture("policy");
    journey->Click("PolicyDialog/Confirm");
    journey->WaitUntilGone("PolicyDialog");

    // From here on the language comes from what was saved, as no dialog asks for it again.
    journey.Start();
    journey->StepSeconds(1);
    journey->Picture("logo");
    journey->WaitFor<SceneLoading>();
    // The fade covers the screen between scenes and would darken the picture.
    journey->WaitUntilGone("SceneFadeUp");
    journey->Picture("loading");
    journey->WaitFor("LoginSelection");
    journey->WaitUntilGone("SceneFadeUp");
    journey->StepSeconds(1);
    journey->Picture("title");

    // The third start fails on purpose, since the retry dialog appears before any login and has to
    // be in the chosen language too.
    journey.StopServer();
    journey.Start();
    journey->log.Allow("FCM");
    journey->Aim("TextCustomDialog/Confirm");
    journey->Picture("retry");
    journey.StartServer();
    journey->Click("TextCustomDialog/Confirm");
    journey->WaitFor("LoginSelection");
}

// Each name also completes the path of a language button, such as "SelectLanguage/Thai", so it
// must match the button's node exactly.
INSTANTIATE_TEST_SUITE_P(In, StartUpScreens, testing::Values("English", "Thai", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qf
