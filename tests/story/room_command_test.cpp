/*
 * Feeds short YAML scripts to Decoder::NovelDecode and checks the typed commands that come out,
 * with One and As as the shared path from a script to a concrete record. Unknown commands are
 * dropped and the rest goes on, while a missing key or a malformed element throws for the whole
 * text. Where a fallback is to be logged, the LogWatch is told before the script is decoded.
 */
#include <gtest/gtest.h>

#include "story/room_command.h"
#include "tests/support/log_watch.h"

namespace qf {
namespace {

using namespace RoomCommand;

/// A copy of the record, since the decoded list that holds it is gone by the next line.
template <class T>
T As(const CommandPtr& command) {
    // A command of the wrong kind gives a null pointer here, and the throw below fails the test
    // instead of reading through it.
    const auto* record = dynamic_cast<const T*>(command.get());
    if (record == nullptr) {
        throw std::runtime_error("the command is of another kind");
    }
    return *record;
}

CommandPtr One(const std::string& script) {
    const Commands commands = Decoder::NovelDecode(script);
    // A dropped command yields an empty list, so the count is checked before front() is called.
    if (commands.size() != 1) {
        throw std::runtime_error("not one command");
    }
    return commands.front();
}

// Type names are matched by case, so Background is unknown although background is a command. None
// of the three elements throws; the list is just empty.
TEST(RoomScript, EmptyScriptsAndUnknownCommandsGiveNothing) {
    LogWatch log;
    EXPECT_TRUE(Decoder::NovelDecode("").empty());
    log.Expect("Invalid Command Background");
    log.Expect("Invalid Command ");
    EXPECT_TRUE(
        Decoder::NovelDecode("- {type: Background, background: x}\n- {type: sing}\n- {type: }").empty());
}

// A blank value and ~ are both YAML null and read as empty text, which is not the same as the word
// empty. An unquoted 12 is kept as the text "12".
TEST(RoomScript, LayersAreEmptyOnlyForTheWordEmpty) {
    EXPECT_TRUE(As<BGCommand>(One("- {type: background, background: empty}")).IsEmpty());
    const BGCommand& blank = As<BGCommand>(One("- type: background\n  background:"));
    EXPECT_EQ(blank.BG, "");
    EXPECT_FALSE(blank.IsEmpty());
    EXPECT_EQ(As<CGCommand>(One("- {type: cg, cg: ~}")).CG, "");
    EXPECT_EQ(As<NovelImageCommand>(One("- {type: image, image: 12}")).Image, "12");
}

// The first script opens with a good message, so its throw shows that no partial list is returned.
// In the last, the ~ among the choices is at fault: a blank state is accepted in the filter test
// below.
TEST(RoomScript, AMissingKeyOrAMalformedElementFailsTheWholeText) {
    for (const char* script :
         {"- {type: novel_msg, msg: hi}\n- {type: background}", "- {background: x}", "- {type: pause}\n-",
          "type: pause", "- [type, pause]", "- {type: pause", "- {type: effect, effect: {rain: }}",
          "- {type: novel_choice, choice: [a, ~], "
          "character: eve, state: }"}) {
        EXPECT_THROW(Decoder::NovelDecode(script), std::exception) << script;
    }
}

TEST(RoomScript, NumbersPositionsAndEffectsFollowTheirRules) {
    // Text that is not a whole number gives 0, and so does one too large for an int, which is not
    // clamped. Spaces and a plus sign inside quotes are accepted, so ' +4 ' gives 4.
    for (const auto& [text, delay] : std::vector<std::pair<std::string, int>>{
             {"1.5", 0}, {"soon", 0}, {"-2", -2}, {"3", 3}, {"' +4 '", 4}, {"99999999999", 0}, {"''", 0}}) {
        EXPECT_EQ(As<DelayCommand>(One("- {type: delay, delay: " + text + "}")).Delay, delay) << text;
    }

    LogWatch log;
    log.Expect("shake position invalid up");
    EXPECT_EQ(As<ShakeCommand>(One("- {type: shake, shake: up}")).Shake, ShakeCommand::Position::Me);
    EXPECT_EQ(As<ShakeCommand>(One("- {type: shake, shake: me}")).Shake, ShakeCommand::Position::Me);
    EXPECT_EQ(As<ShakeCommand>(One("- {type: shake, shake: left}")).Shake, ShakeCommand::Position::Left);

    using Position = NovelCharacterCommand::Position;
    // Positions are matched by case too: LEFT falls back to Center, as a missing position does.
    EXPECT_EQ(
        As<NovelCharacterCommand>(One("- {type: character, character: eve, position: LEFT}")).PositionSlot,
        Position::Center);
    EXPECT_EQ(
        As<NovelCharacterCommand>(One("- {type: character, character: eve, position: right}")).PositionSlot,
        Position::Right);
    const auto& plain = As<NovelCharacterCommand>(One("- {type: character, character: eve}"));
    EXPECT_EQ(plain.PositionSlot, Position::Center);
    EXPECT_EQ(plain.Act, "");

    log.Expect("effect value invalid x");
    // Zero turns an effect off and 2 turns it on. The entry with x is logged and left out, while
    // its neighbours stay in script order.
    const auto& effect = As<EffectCommand>(One("- {type: effect, effect: {rain: 0, snow: 2, fog: x}}"));
    EXPECT_EQ(effect.Effect, (std::vector<EffectCommand::Entry>{{"rain", false}, {"snow", true}}));
    EXPECT_TRUE(As<EffectCommand>(One("- {type: effect, effect: rain}")).Effect.empty());
    EXPECT_TRUE(As<ImageOnExit>(One("- {type: image_on_exit, image_on_exit: }")).Image.empty());
}

TEST(RoomScript, TheFilterReachesMessagesAndChoicesOnly) {
    const auto loud = [](const std::string& text) { return text + "!"; };
    const Commands commands = Decoder::NovelDecode(
        "- {type: novel_msg, msg: hi, character: eve}\n"
        "- {type: novel_choice, choice: [yes, no], character: eve, state: }\n"
        "- {type: novel_choice, choice: maybe, character: me, state: open}\n"
        "- {type: background, background: park}",
        loud);
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(commands.size(), 4U);
    EXPECT_EQ(As<NovelMessageCommand>(commands[0]).Message, "hi!");
    EXPECT_EQ(As<NovelMessageCommand>(commands[0]).Character, "eve");
    const auto& choice = As<NovelChoiceCommand>(commands[1]);
    EXPECT_EQ(choice.Choice, (std::vector<std::string>{"yes!", "no!"}));
    EXPECT_FALSE(choice.State.has_value());
    // A single word in place of a list gives no choices, not a list of one.
    EXPECT_TRUE(As<NovelChoiceCommand>(commands[2]).Choice.empty());
    EXPECT_EQ(As<NovelChoiceCommand>(commands[2]).State, "open");
    EXPECT_EQ(As<BGCommand>(commands[3]).BG, "park");
}

// Left unquoted, these texts would change or break the YAML: a colon with a space starts a
// mapping, and a # starts a comment. The character key after the text shows that the quoting also
// ends where it should.
TEST(RoomScript, AQuotedTextReadsBackExactly) {
    for (const std::string text :
         {"Coach: ready?", "# not a comment", "say \"hi\"", "a\\b", "two\nlines\r", "ไปกันเถอะ! 監督"}) {
        const CommandPtr command = One("- type: novel_msg\n  msg: " + QuoteYaml(text) + "\n  character: eve");
        EXPECT_EQ(As<NovelMessageCommand>(command).Message, text);
    }
}

}  // namespace
}  // namespace qf
