/*
 * Keeps a label in step with the text value it holds. SetText replaces the value, and each refresh
 * resolves it again, so a change of language needs only LocalizeUpdate. The template's key and
 * arguments become the value once, unless a caller has set a text first.
 */
#include "ui/kit/localization/localized_text.h"

#include "engine/canvas/text.h"

namespace qf::Vusk::Localization {

QF_COMPONENT(LocalizedText);
QF_COMPONENT(LocalizedEvent);

void LocalizedTextBase::Describe(Fields& fields) {
    fields("text", text);
    fields("args", args);
    fields("disableUseTextDefault", disableUseTextDefault);
}

void LocalizedTextBase::LocalizeUpdate() {
    // A refresh can come before OnCreated, and the lines below need localizedString to hold a
    // value.
    AdoptTemplateText();
    SetComponentText(localizedString->ToString(), localizedString->IsMarkup());
    onUpdateText.Invoke();
}

void LocalizedTextBase::SetText(std::string key, FormatArgs keyArgs) {
    SetText(LocalizedString(std::move(key), std::move(keyArgs)));
}

void LocalizedTextBase::SetText(ILocalizedString localized) {
    // The derived kinds add no fields, so storing them as the base type loses nothing.
    localizedString = std::move(localized);
    LocalizeUpdate();
}

void LocalizedTextBase::SetNonLocalizedText(std::string literal) {
    SetText(NonLocalizedString(std::move(literal)));
}

void LocalizedTextBase::SetPlayerText(std::string words) {
    SetText(PlayerString(std::move(words)));
}

void LocalizedTextBase::OnCreated() {
    AdoptTemplateText();
}

void LocalizedTextBase::Start() {
    // With no key and no text to adopt, the component keeps what it shows.
    if (!localizedString->IsEmpty()) {
        LocalizeUpdate();
    }
}

void LocalizedTextBase::AdoptTemplateText() {
    // A value set before creation wins; the template must not overwrite it.
    if (localizedString) {
        return;
    }
    if (text.empty() && !disableUseTextDefault) {
        // Must be read before the first refresh writes to the component, or a translation would be
        // taken as the key.
        text = GetComponentText();
    }
    localizedString = LocalizedString(text, FormatArgs(args.begin(), args.end()));
}

void LocalizedText::SetComponentText(std::string shown, bool isMarkup) {
    const Handle<Text> label = GetComponent<Text>();
    if (isMarkup) {
        label->SetText(std::move(shown));
    } else {
        label->SetPlainText(std::move(shown));
    }
}

std::string LocalizedText::GetComponentText() const {
    return GetComponent<Text>()->GetText();
}

}  // namespace qf::Vusk::Localization
