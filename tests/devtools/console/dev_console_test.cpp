/*
 * Feeds typed command lines through the dispatcher and checks the outcome in the places a command
 * can reach: the messages it logs, the requests it sends and the callbacks handed to the console.
 * The fixture builds a game stage, then a console whose callbacks write into the fixture's own
 * counters, and finally shows the log window. Tests read back what changed after each line, so the
 * log, the recorder and the counters are the shared state to watch.
 */
#include <gmock/gmock.h>

#include "devtools/console/dev_console.h"
#include "devtools/log/command_dispatcher.h"
#include "devtools/log/log_controller.h"
#include "devtools/log/log_manager.h"
#include "engine/io/prefs.h"
#include "tests/support/game_stage/game_stage.h"
#include "tests/support/request_recorder.h"

namespace qf {
namespace {

using Request = test::RequestRecorder::Request;
using Vusk::CommandParser;

TEST(CommandParserTest, SplitsOnSpacesOnly) {
    // Runs of spaces collapse and the trailing one vanishes, but a tab is an ordinary character,
    // so "5\t6" stays one word. GetAll uses up the rest, after which both getters return nullopt.
    CommandParser parser("dev   add_item  5\t6 10 ");
    EXPECT_EQ(parser.GetOne(), "dev");
    EXPECT_EQ(parser.GetAll(), "add_item 5\t6 10");
    EXPECT_EQ(parser.GetOne(), std::nullopt);
    EXPECT_EQ(parser.GetAll(), std::nullopt);

    // Six words and seven reads: a word that is no number, one too large for an int, a double sign
    // and a missing word all read as 0. A command therefore cannot tell a typed 0 from a bad or
    // absent argument by GetInt alone.
    CommandParser numbers("12 -3 +4 x 99999999999 +-5");
    EXPECT_EQ(numbers.GetInt(), 12);
    EXPECT_EQ(numbers.GetInt(), -3);
    EXPECT_EQ(numbers.GetInt(), 4);
    EXPECT_EQ(numbers.GetInt(), 0);
    EXPECT_EQ(numbers.GetInt(), 0);
    EXPECT_EQ(numbers.GetInt(), 0);
    EXPECT_EQ(numbers.GetInt(), 0);

    CommandParser words("a b c d");
    // Counting from zero, words 1 and 2 ("b" and "c") go, and the rest close up.
    words.Detach(1, 2);
    EXPECT_EQ(words.GetAll(), "a d");
}

class DevConsoleTest : public testing::Test {
protected:
    DevConsoleTest() {
        window = stage.Show("Prefabs/LogWindow")->GetComponent<Vusk::LogController>();
        stage.Step();
    }

    /// The logged messages that `line` adds.
    std::vector<std::string> Run(const std::string& line) {
        // Works by position, so the log must still have room: once it is full, old entries drop
        // out, the size stops growing and nothing would count as added.
        const std::size_t before = Vusk::LogManager::Logs().size();
        Vusk::CommandDispatcherStatic::Do(line);
        std::vector<std::string> added;
        for (std::size_t index = before; index < Vusk::LogManager::Logs().size(); ++index) {
            added.push_back(Vusk::LogManager::Logs().at(index).message);
        }
        return added;
    }

    // Builds the expected form of a text request: the id, the byte count, then one element per
    // byte. Text(9001, "give gold") is 9001, 9 and nine letters. The texts are ASCII, so widening
    // a char gives its byte value.
    static Request Text(uint32_t id, const std::string& text) {
        Request request{id, static_cast<uint32_t>(text.size())};
        request.insert(request.end(), text.begin(), text.end());
        return request;
    }

    // Declared before the console, whose initializer reads stage.game; members are destroyed in
    // reverse, so the console also goes first.
    GameStage stage;
    Handle<Vusk::LogController> window;
    std::vector<int> channels;
    int demos = 0;
    int logins = 0;
    // Read through the callback at the time of each command, so a test can drop the connection
    // halfway.
    bool connected = true;
    DevConsole console{{.userData = stage.game.userData,
                        .databaseLoader = stage.game.databaseLoader,
                        .IsConnected = [this] { return connected; },
                        .LoginWithCurrentServer = [this] { ++logins; },
                        .SetServerChannel = [this](int channel) { channels.push_back(channel); },
                        .GoToDemoFirstHalf = [this] { ++demos; }}};
};

TEST_F(DevConsoleTest, TheSwitchShowsTheLogButton) {
    EXPECT_FALSE(stage.Find("LogButton"));
    DevConsole::SetEnable(true);
    EXPECT_TRUE(DevConsole::IsEnable());
    stage.Step();
    EXPECT_TRUE(stage.Find("LogButton"));
    stage.Click("LogButton");
    EXPECT_TRUE(window->IsShowWindow());

    DevConsole::SetEnable(false);
    // No frame is stepped in between, so switching off has to close the open window within the
    // call itself.
    EXPECT_FALSE(window->IsShowWindow());
    EXPECT_FALSE(Vusk::LogController::IsEnabled());
}

TEST_F(DevConsoleTest, LinesFindTheirCommandByItsExactName) {
    test::RequestRecorder requests;
    // The spaces between arguments collapse before sending, so the server gets "add_item 5 10".
    EXPECT_THAT(Run("dev   add_item  5   10"), testing::ElementsAre());
    // Case matters, and an unknown word logs a single message, while a blank line is ignored
    // silently.
    EXPECT_THAT(Run("DEV add_item"), testing::ElementsAre("invalid command"));
    EXPECT_THAT(Run(""), testing::IsEmpty());
    EXPECT_THAT(Run("    "), testing::IsEmpty());
    Run("gm give gold");
    Run("gr");
    EXPECT_THAT(requests.Take(),
                testing::ElementsAre(Text(9000, "add_item 5 10"), Text(9001, "give gold"), Request{1501}));

    stage.log.Allow("Command: duplicate function");
    Vusk::CommandDispatcher table;
    table.Add("x", [](CommandParser&) {});
    // The first registration wins: this handler fails the test if the duplicate ever replaces the
    // earlier one.
    table.Add("x", [](CommandParser&) { ADD_FAILURE(); });
    EXPECT_TRUE(table.Do("x", true));
    EXPECT_TRUE(stage.log.Saw("Command: duplicate function"));
}

TEST_F(DevConsoleTest, MissingTextsFailOnlyWhereTheRequestCouldLeave) {
    // One message for each of the five bad lines below, in the same order.
    for (const char* failure : {"dev needs a text", "up_home needs a text", "a list of slots is needed",
                                "x is no slot", "the home is no JSON object"}) {
        stage.log.Allow(failure);
    }
    test::RequestRecorder requests;
    Run("dev");
    Run("up_home 2");
    Run("uprank 3");
    Run("uplevel 3 1 x");
    Run("up_home 2 {not json");
    EXPECT_THAT(requests.Take(), testing::IsEmpty());
    // Counts over the whole log: five bad lines give five exceptions, and none of them let a
    // request out.
    const auto exceptions =
        std::ranges::count_if(Vusk::LogManager::Logs(), [](const Vusk::LogManager::LogData& data) {
            return data.type == static_cast<int>(LogType::Exception);
        });
    EXPECT_EQ(exceptions, 5);

    // Without a connection the same incomplete "dev" raises nothing, so the total stays at 5. The
    // connection has to be checked before the arguments are.
    connected = false;
    Run("dev");
    Run("gm");
    EXPECT_EQ(std::ranges::count_if(
                  Vusk::LogManager::Logs(),
                  [](const auto& data) { return data.type == static_cast<int>(LogType::Exception); }),
              5);
}

TEST_F(DevConsoleTest, HomeAndCatCommandsSendTheirRequests) {
    test::RequestRecorder requests;
    Run("new_home");
    Run(R"(up_home 2 {"theme_slot": 59001, "prop": [{"item_slot": 3, "position": 260}], "cats_slot": [1, 4]})");
    Run("de_home 2");
    Run("act_home 1");
    Run("uprank 3 4 5");
    Run("tcc tutorial_badge");
    const std::vector<Request> sent = requests.Take();
    // Asserted because the lines below index into the vector.
    ASSERT_EQ(sent.size(), 6U);
    EXPECT_EQ(sent[0].front(), 2600);
    EXPECT_EQ(sent[1].front(), 2600);
    EXPECT_EQ(sent[2].front(), 2601);
    EXPECT_EQ(sent[3].front(), 2602);
    EXPECT_EQ(sent[4].front(), 2700);
    EXPECT_EQ(sent[5], Text(3000, "tutorial_badge"));
    // Both commands share id 2600, so only the payload shows that the JSON was used.
    EXPECT_NE(sent[1], sent[0]);
}

TEST_F(DevConsoleTest, TheServerChannelIsStoredOnlyWhenItExists) {
    stage.log.Allow("server channel 4 is not one of 0 to 3");
    stage.log.Allow("server channel -1 is not one of 0 to 3");
    Run("server 2");
    // A missing number reads as 0, which is a valid channel, so this line stores 0. The values 4
    // and -1 lie outside 0 to 3 and never reach the callback.
    Run("server");
    Run("server 4");
    Run("server -1");
    EXPECT_THAT(channels, testing::ElementsAre(2, 0));
}

TEST_F(DevConsoleTest, LanguageDemoAndLoginCommandsReachTheGame) {
    stage.game.userData.SetLanguage(Language::th);
    EXPECT_THAT(Run("lang"), testing::ElementsAre("lang : th"));
    Run("lang fr");
    Run("lang ja");
    // The new texts arrive over later frames. The command switches the loaded texts only: the
    // user's stored language is still th afterwards.
    stage.StepUntil([this] { return stage.game.database.GetText("log_window_title") == "ログ"; });
    EXPECT_EQ(stage.game.userData.GetLanguage(), Language::th);

    Run("simdemo");
    Run("reconnect");
    EXPECT_EQ(demos, 1);
    EXPECT_EQ(logins, 1);
}

TEST_F(DevConsoleTest, MatchCommandsOutsideAMatchDoNothing) {
    // No match is running, so each line must return without logging, even with arguments that look
    // valid.
    for (const char* line :
         {"endgame", "skipto 100", "pause 1", "editplan 5 0 7", "editplayer 3 1", "manageteam", "camera"}) {
        EXPECT_THAT(Run(line), testing::IsEmpty()) << line;
    }
}

TEST_F(DevConsoleTest, BundleSetsTheEntryPointAndQuits) {
    // Without an argument the command only reports, hence no quit request yet. After that 0 means
    // "latest", a positive number n becomes "entrypoint-n", and another word is taken as it
    // stands.
    EXPECT_THAT(Run("bundle"), testing::ElementsAre(testing::StartsWith("bundle entry point = ")));
    EXPECT_FALSE(World::Current().IsQuitRequested());
    EXPECT_THAT(Run("bundle 0"), testing::ElementsAre("bundle entry point = latest"));
    EXPECT_TRUE(World::Current().IsQuitRequested());
    EXPECT_THAT(Run("bundle 3"), testing::ElementsAre("bundle entry point = entrypoint-3"));
    EXPECT_THAT(Run("bundle spring"), testing::ElementsAre("bundle entry point = spring"));
    // -1 removes the stored override instead of saving a name for it.
    Run("bundle -1");
    EXPECT_FALSE(Prefs::HasKey("OVERRIDE_BUNDLE_ENTRYPOINT"));
}

}  // namespace
}  // namespace qf
