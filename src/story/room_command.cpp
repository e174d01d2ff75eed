/*
 * Turns the YAML text of a room script into a list of command objects, and quotes text for use in
 * YAML. NovelDecode parses the text, looks up each element's type in the table and lets the
 * decoder found there build the command from the element's keys. Faults are of two kinds: a broken
 * structure, such as a missing key, is rejected and fails the whole text, while an unknown type or
 * an unreadable effect or shake value is logged and decoding goes on. The commands keep the order
 * of the script.
 */
#include "story/room_command.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/base/data_tree.h"
#include "engine/base/log.h"

namespace qf::RoomCommand {

namespace {

using Element = DataTree;
using DecodeFunction = CommandPtr (*)(const Element& element, const StringFilter& filter);

/// A required key: a missing one fails the whole text.
const DataTree& Required(const Element& element, std::string_view key) {
    // Only the key itself is required. One written without a value passes here, and the caller
    // decides what that means. The dereference at the end relies on Reject not returning.
    const DataTree* value = element.Find(key);
    if (value == nullptr) {
        element.Reject(fmt::format("the command has no key \"{}\"", key));
    }
    return *value;
}

/// No value reads as the empty string.
std::string TextOf(const DataTree& value) {
    if (value.IsNull()) {
        return {};
    }
    // A list or map in place of a text is an error and is not flattened into one.
    if (!value.IsScalar()) {
        value.Reject("a text was expected");
    }
    return value.AsString();
}

/// An element of a list or a map that must have a value.
std::string TextOfEntry(const DataTree& value) {
    if (value.IsNull()) {
        value.Reject("an entry has no value");
    }
    return TextOf(value);
}

// The key must be present but may be left without a value: "music:" alone gives an empty name,
// while leaving the key out fails the text.
std::string RequiredText(const Element& element, std::string_view key) {
    return TextOf(Required(element, key));
}

std::optional<std::string> OptionalText(const Element& element, std::string_view key) {
    const DataTree* value = element.Find(key);
    // A missing key and one without a value are treated alike, so callers supply a single default
    // for both.
    if (value == nullptr || value->IsNull()) {
        return std::nullopt;
    }
    return TextOf(*value);
}

CommandPtr DecodeImageOnExit(const Element& element, const StringFilter&) {
    const DataTree& value = Required(element, "image_on_exit");
    std::vector<std::string> images;
    // Anything but a list, including no value, gives a command with no images; an entry without a
    // value fails the text.
    if (value.IsList()) {
        for (const DataTree& item : value.Items()) {
            images.push_back(TextOfEntry(item));
        }
    }
    return std::make_shared<ImageOnExit>(std::move(images));
}

CommandPtr DecodeEffect(const Element& element, const StringFilter&) {
    const DataTree& value = Required(element, "effect");
    std::vector<EffectCommand::Entry> effects;
    if (value.IsMap()) {
        for (const DataTree::Entry& entry : value.Entries()) {
            if (entry.key.empty()) {
                value.Reject("an effect has no name");
            }
            const std::string text = TextOfEntry(entry.value);
            // A number above zero switches the effect on: 1 gives true, 0 and -2 give false. A
            // word such as "on" is logged and that effect alone is left out.
            if (const std::optional<int> number = Decoder::ParseInt(text)) {
                effects.emplace_back(entry.key, *number > 0);
            } else {
                Log::Error("effect value invalid {}", text);
            }
        }
    }
    return std::make_shared<EffectCommand>(std::move(effects));
}

template <class Record>
CommandPtr DecodeLayer(const Element& element, std::string_view key) {
    return std::make_shared<Record>(RequiredText(element, key));
}

CommandPtr DecodeMessage(const Element& element, const StringFilter& filter) {
    // Only the message goes through the filter; the character key is passed on as written.
    std::string message = filter(RequiredText(element, "msg"));
    return std::make_shared<NovelMessageCommand>(std::move(message), RequiredText(element, "character"));
}

CommandPtr DecodeShake(const Element& element, const StringFilter&) {
    const std::string text = RequiredText(element, "shake");
    using Position = ShakeCommand::Position;
    for (const auto& [name, position] :
         {std::pair{"me", Position::Me}, std::pair{"left", Position::Left},
          std::pair{"center", Position::Center}, std::pair{"right", Position::Right}}) {
        // The comparison is exact, so "Left" matches nothing and is logged. The result is then a
        // shake at Me, not a failure, and the script keeps its number of steps.
        if (text == name) {
            return std::make_shared<ShakeCommand>(position);
        }
    }
    Log::Error("shake position invalid {}", text);
    return std::make_shared<ShakeCommand>(Position::Me);
}

CommandPtr DecodeDelay(const Element& element, const StringFilter&) {
    // Text that is no whole number counts as no delay: "250" gives 250, "1.5" gives 0. A negative
    // number is passed on unchanged.
    return std::make_shared<DelayCommand>(Decoder::ParseInt(RequiredText(element, "delay")).value_or(0));
}

CommandPtr DecodeChoice(const Element& element, const StringFilter& filter) {
    const DataTree& value = Required(element, "choice");
    std::vector<std::string> choices;
    if (value.IsList()) {
        for (const DataTree& item : value.Items()) {
            choices.push_back(filter(TextOfEntry(item)));
        }
    }
    std::string character = RequiredText(element, "character");
    const DataTree& state = Required(element, "state");
    std::optional<std::string> stateText;
    // The state key must be there, but without a value it becomes nullopt, which the command can
    // tell from an empty text.
    if (!state.IsNull()) {
        stateText = TextOf(state);
    }
    return std::make_shared<NovelChoiceCommand>(std::move(choices), std::move(character),
                                                std::move(stateText));
}

CommandPtr DecodeCharacter(const Element& element, const StringFilter&) {
    using Position = NovelCharacterCommand::Position;
    const std::optional<std::string> position = OptionalText(element, "position");
    // Center stands for a missing position and also, without a log entry, for a word other than
    // left or right. An empty optional equals neither word, so no separate test is needed.
    Position slot = Position::Center;
    if (position == "left") {
        slot = Position::Left;
    } else if (position == "right") {
        slot = Position::Right;
    }
    std::string act = OptionalText(element, "act").value_or("");
    return std::make_shared<NovelCharacterCommand>(RequiredText(element, "character"), slot, std::move(act));
}

const std::map<std::string, DecodeFunction, std::less<>>& NovelTable() {
    // Built on first use and shared afterwards. The keys are values of "type", which may differ
    // from the key holding the content: novel_msg reads "msg" and novel_choice reads "choice". A
    // new command needs an entry here, or NovelDecode skips it.
    static const std::map<std::string, DecodeFunction, std::less<>> novelDecode{
        {"end_room",
         [](const Element&, const StringFilter&) -> CommandPtr {
             return std::make_shared<EndRoomCommand>();
         }},
        {"pause",
         [](const Element&, const StringFilter&) -> CommandPtr {
             return std::make_shared<PauseRoomCommand>();
         }},
        {"image_on_exit", &DecodeImageOnExit},
        {"effect", &DecodeEffect},
        {"background",
         [](const Element& e, const StringFilter&) { return DecodeLayer<BGCommand>(e, "background"); }},
        {"foreground",
         [](const Element& e, const StringFilter&) { return DecodeLayer<FGCommand>(e, "foreground"); }},
        {"foregroundmini",
         [](const Element& e, const StringFilter&) {
             return DecodeLayer<FGMiniCommand>(e, "foregroundmini");
         }},
        {"music",
         [](const Element& e, const StringFilter&) { return DecodeLayer<MusicCommand>(e, "music"); }},
        {"sound",
         [](const Element& e, const StringFilter&) { return DecodeLayer<SoundCommand>(e, "sound"); }},
        {"cg", [](const Element& e, const StringFilter&) { return DecodeLayer<CGCommand>(e, "cg"); }},
        {"image",
         [](const Element& e, const StringFilter&) { return DecodeLayer<NovelImageCommand>(e, "image"); }},
        {"novel_msg", &DecodeMessage},
        {"shake", &DecodeShake},
        {"delay", &DecodeDelay},
        {"novel_choice", &DecodeChoice},
        {"character", &DecodeCharacter},
    };
    return novelDecode;
}

std::string Identity(const std::string& text) {
    return text;
}

}  // namespace

namespace Decoder {

// Accepts a whole decimal number with blanks around it and nothing else: " 12 " gives 12, while
// "12a", an empty text and a number too large for int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus sign but no plus, so the plus is removed by hand. "+5" gives 5;
    // without the inner test "+-5" would be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first character that is no digit without reporting an error, so the end
    // is compared too; this is what turns "12a" away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Commands NovelDecode(std::string_view data, const StringFilter& stringFilter) {
    // Calling an empty std::function throws, so a missing filter is replaced by one that returns
    // its text unchanged, and the decoders can call it untested.
    const StringFilter filter = stringFilter ? stringFilter : StringFilter(&Identity);
    const DataTree script = DataTree::Parse(data);
    Commands commands;
    // An empty script is valid and gives no commands, unlike a script that is a map or a single
    // value.
    if (script.IsNull()) {
        return commands;
    }
    if (!script.IsList()) {
        script.Reject("a room script is a list of commands");
    }
    for (const DataTree& element : script.Items()) {
        if (!element.IsMap()) {
            element.Reject("a command is a map");
        }
        const DataTree& type = Required(element, "type");
        // A type that is itself a list or map is given the empty name, which is not in the table,
        // so it is logged and skipped like an unknown one. Of three commands with such a second
        // one, the first and third are returned.
        const std::string name = type.IsScalar() ? type.AsString() : std::string();
        const auto decoder = NovelTable().find(name);
        if (type.IsNull() || decoder == NovelTable().end()) {
            Log::Error("Invalid Command {}", name);
            continue;
        }
        commands.push_back(decoder->second(element, filter));
    }
    return commands;
}

}  // namespace Decoder

// Produces a double-quoted YAML scalar. Backslash and quote would otherwise start an escape or end
// the scalar, and a raw line break would be folded on reading. For example, a"b becomes "a\"b";
// other characters, tabs among them, are copied as they are.
std::string QuoteYaml(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '\\':
                quoted += "\\\\";
                break;
            case '"':
                quoted += "\\\"";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace qf::RoomCommand
