/// The kinds of text that a label can show, and the centre that turns keys into the current language.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/composite_format.h"

namespace qf::Vusk::Localization {

/// Any of the kinds below, held by value; the text is looked up anew each time it is shown.
class ILocalizedString {
public:
    ILocalizedString() = default;

    bool IsEmpty() const { return Text.empty(); }
    /// Throws when the format does not fit the arguments.
    std::string ToString() const;
    /// False for a player's own words, in which nothing counts as a tag.
    bool IsMarkup() const { return kind != Kind::PlayerWords; }

    bool operator==(const ILocalizedString&) const = default;

    std::string Text;
    FormatArgs Param;

protected:
    enum class Kind { Format, Key, Literal, PlayerWords };

    ILocalizedString(Kind kind, std::string text, FormatArgs args = {})
        : Text(std::move(text)), Param(std::move(args)), kind(kind) {}

private:
    Kind kind = Kind::Format;
};

/// A key of the text tables, with its arguments.
struct LocalizedString : ILocalizedString {
    explicit LocalizedString(std::string key = {}, FormatArgs args = {})
        : ILocalizedString(Kind::Key, std::move(key), std::move(args)) {}
};

/// A format with its arguments; nothing is looked up.
struct LocalizedStringFormat : ILocalizedString {
    explicit LocalizedStringFormat(std::string format, FormatArgs args = {})
        : ILocalizedString(Kind::Format, std::move(format), std::move(args)) {}
};

struct NonLocalizedString : ILocalizedString {
    explicit NonLocalizedString(std::string text) : ILocalizedString(Kind::Literal, std::move(text)) {}
};

/// A name that a player chose.
struct PlayerString : ILocalizedString {
    explicit PlayerString(std::string words) : ILocalizedString(Kind::PlayerWords, std::move(words)) {}
};

class ITextModify {
public:
    virtual ~ITextModify() = default;

    /// None leaves the text as it is.
    virtual std::optional<std::string> ModifyText(const std::string& text) const = 0;
};

namespace LocalizedTextCenter {

using KeyToText = std::function<std::optional<std::string>(const std::string& key)>;

void Setup(KeyToText keyToText, std::vector<std::shared_ptr<ITextModify>> modify = {});

/// A key without a text stands for itself.
std::string GetText(const std::string& text, const FormatArgs& args = {});

/// Only the modifiers' adjustments, for typed text that is no key.
std::string ModifyText(std::string text);

/// Refreshes the labels of the active scene, inactive ones included.
void UpdateText();

}  // namespace LocalizedTextCenter
}  // namespace qf::Vusk::Localization

namespace qf {
using Vusk::Localization::ILocalizedString;
using Vusk::Localization::LocalizedString;
using Vusk::Localization::LocalizedStringFormat;
using Vusk::Localization::NonLocalizedString;
using Vusk::Localization::PlayerString;
namespace LocalizedTextCenter = Vusk::Localization::LocalizedTextCenter;
}  // namespace qf
