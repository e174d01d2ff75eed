/// The room script of a story scene: a YAML list of typed commands, and the records it decodes to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qf::RoomCommand {

struct Const {
    /// The value that clears a layer or a character.
    static constexpr std::string_view Empty = "empty";
};

/// Any decoded command. The records are immutable: their fields are set once, by the decoder.
struct ICommand {
    virtual ~ICommand() = default;
};

using CommandPtr = std::shared_ptr<const ICommand>;
using Commands = std::vector<CommandPtr>;

/// A layer's value, with the one value that removes the layer.
struct LayerValue {
    static bool IsEmptyValue(const std::string& value) { return value == Const::Empty; }
};

struct EndRoomCommand : ICommand {};

struct PauseRoomCommand : ICommand {};

struct ImageOnExit : ICommand {
    explicit ImageOnExit(std::vector<std::string> image) : Image(std::move(image)) {}
    const std::vector<std::string> Image;
};

struct EffectCommand : ICommand {
    using Entry = std::pair<std::string, bool>;
    explicit EffectCommand(std::vector<Entry> effect) : Effect(std::move(effect)) {}
    const std::vector<Entry> Effect;
};

struct BGCommand : ICommand {
    explicit BGCommand(std::string bg) : BG(std::move(bg)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(BG); }
    const std::string BG;
};

struct FGCommand : ICommand {
    explicit FGCommand(std::string fg) : FG(std::move(fg)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(FG); }
    const std::string FG;
};

struct FGMiniCommand : ICommand {
    explicit FGMiniCommand(std::string fgMini) : FGMini(std::move(fgMini)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(FGMini); }
    const std::string FGMini;
};

struct MusicCommand : ICommand {
    explicit MusicCommand(std::string music) : Music(std::move(music)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(Music); }
    const std::string Music;
};

struct SoundCommand : ICommand {
    explicit SoundCommand(std::string sound) : Sound(std::move(sound)) {}
    const std::string Sound;
};

struct CGCommand : ICommand {
    explicit CGCommand(std::string cg) : CG(std::move(cg)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(CG); }
    const std::string CG;
};

struct NovelImageCommand : ICommand {
    explicit NovelImageCommand(std::string image) : Image(std::move(image)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(Image); }
    const std::string Image;
};

struct NovelMessageCommand : ICommand {
    NovelMessageCommand(std::string message, std::string character)
        : Message(std::move(message)), Character(std::move(character)) {}
    const std::string Message;
    const std::string Character;
};

struct ShakeCommand : ICommand {
    /// `Me` is the reader's own view: the camera.
    enum class Position { Left = 0, Center = 1, Right = 2, Me = 3 };
    explicit ShakeCommand(Position shake) : Shake(shake) {}
    const Position Shake;
};

struct DelayCommand : ICommand {
    explicit DelayCommand(int delay) : Delay(delay) {}
    /// Whole seconds.
    const int Delay;
};

struct NovelChoiceCommand : ICommand {
    NovelChoiceCommand(std::vector<std::string> choice, std::string character,
                       std::optional<std::string> state)
        : Choice(std::move(choice)), Character(std::move(character)), State(std::move(state)) {}
    const std::vector<std::string> Choice;
    const std::string Character;
    const std::optional<std::string> State;
};

struct NovelCharacterCommand : ICommand {
    /// Also the index of the character's slot.
    enum class Position { Left = 0, Center = 1, Right = 2 };
    NovelCharacterCommand(std::string character, Position positionSlot, std::string act)
        : Character(std::move(character)), PositionSlot(positionSlot), Act(std::move(act)) {}
    bool IsEmpty() const { return LayerValue::IsEmptyValue(Character); }
    const std::string Character;
    const Position PositionSlot;
    const std::string Act;
};

/// Applied to every message and choice text.
using StringFilter = std::function<std::string(const std::string&)>;

namespace Decoder {

/// The commands of one script, in its order. Malformed YAML, a root that is not a list, an element that is
/// not a map or a missing key throws, and nothing of the text is returned. An unknown command is logged
/// and skipped; a bad value is logged or replaced as each command says.
Commands NovelDecode(std::string_view data, const StringFilter& stringFilter = {});

/// A base-10 32-bit integer with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Decoder

/// Writes a text as a YAML double-quoted scalar that reads back as exactly that text.
std::string QuoteYaml(std::string_view text);

}  // namespace qf::RoomCommand
