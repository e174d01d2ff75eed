/*
 * Resolves a text value to the string to show. A key goes through lookup, formatting and then the
 * modifiers; a format is only filled in, and the other kinds come back unchanged. The lookup
 * function and the modifiers live in one Center in the run state, which Setup replaces as a whole.
 */
#include "ui/kit/localization/localized_string.h"

#include "engine/base/run_state.h"
#include "engine/scene/world.h"
#include "ui/kit/localization/localized_text.h"

namespace qf::Vusk::Localization {
namespace {

struct Center {
    LocalizedTextCenter::KeyToText getText;
    std::vector<std::shared_ptr<ITextModify>> textModifies;
};

}  // namespace

std::string ILocalizedString::ToString() const {
    switch (kind) {
        case Kind::Key:
            return IsEmpty() ? Text : LocalizedTextCenter::GetText(Text, Param);
        case Kind::Format:
            return CompositeFormat(Text, Param);
        default:
            return Text;
    }
}

namespace LocalizedTextCenter {

void Setup(KeyToText keyToText, std::vector<std::shared_ptr<ITextModify>> modify) {
    RunState<Center>() = {std::move(keyToText), std::move(modify)};
}

std::string GetText(const std::string& text, const FormatArgs& args) {
    const Center& center = RunState<Center>();
    // Without a lookup function or an entry, the key itself goes on through formatting and the
    // modifiers.
    std::string result = center.getText ? center.getText(text).value_or(text) : text;
    // Text without arguments is not parsed as a format, so braces in it stay as written.
    if (!args.empty()) {
        result = CompositeFormat(result, args);
    }
    return ModifyText(std::move(result));
}

std::string ModifyText(std::string text) {
    for (const auto& modifier : RunState<Center>().textModifies) {
        if (modifier) {
            // Modifiers run in the order given to Setup, each on the result of the one before.
            text = modifier->ModifyText(text).value_or(text);
        }
    }
    return text;
}

void UpdateText() {
    for (const Handle<Node>& root : World::Current().ActiveScene()->Roots()) {
        for (const auto& label : root->GetComponentsInChildren<LocalizedTextCore>(Inactive::Include)) {
            RunLogged([&] { label->LocalizeUpdate(); });
        }
    }
}

}  // namespace LocalizedTextCenter
}  // namespace qf::Vusk::Localization
