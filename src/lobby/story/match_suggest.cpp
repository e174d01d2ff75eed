/*
 * Shows a list of advice entries and closes when one of their links is followed. The window
 * creates an entry for each suggestion up to its limit and hands it a wrapped link; the entry then
 * derives its text key and its icon from the suggestion's type.
 */
#include "lobby/story/match_suggest.h"

#include <algorithm>

#include "data/tables/enum_text.h"
#include "engine/canvas/image.h"

namespace qf {

QF_COMPONENT(SuggestEntry);
QF_COMPONENT(UIMatchSuggest);

void SuggestEntry::IconSelector::Describe(Fields& fields) {
    fields("type", SuggestType);
    fields("sprite", IconObject);
}

void SuggestEntry::Describe(Fields& fields) {
    fields("suggestText", suggestText);
    fields("linkText", linkText);
    fields("linkButton", linkButton);
    fields("icon", icon);
    fields("iconSelectors", iconSelectors);
}

void SuggestEntry::Setup(const Param& param) {
    // The key contains the enum value's name in lower case, so renaming a value also changes the
    // text that is looked up.
    suggestText->SetText("suggest_" + ToLowerAscii(EnumNameOrNumber(param.SuggestType)));
    linkText->SetText(param.LinkCode);
    linkButton->AddAndReplaceListener(param.OnLinkButton);
    linkButton->SetActive(static_cast<bool>(param.OnLinkButton));

    const auto selector = std::ranges::find(iconSelectors, param.SuggestType, &IconSelector::SuggestType);
    // A type without a selector leaves the icon as the template has it.
    if (selector != iconSelectors.end()) {
        icon->sprite = selector->IconObject;
    }
}

void UIMatchSuggest::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("suggestEntryTemplate", suggestEntryTemplate);
    fields("suggestParent", suggestParent);
    fields("eveText", eveText);
    fields("maxSuggest", maxSuggest);
}

void UIMatchSuggest::Setup(const Param& param) {
    eveText->SetText(param.EveCode);
    for (int index = 0; index < maxSuggest && index < std::ssize(param.SuggestParams); ++index) {
        const SuggestParam& suggest = param.SuggestParams[index];
        // An empty link must stay empty: the entry shows its button for any action that is set,
        // and a wrapped one would count as set.
        const Action follow = suggest.OnGoToLink ? ThenClose(suggest.OnGoToLink) : Action();
        suggestEntryTemplate.Instantiate(suggestParent)->Setup({suggest.Type, suggest.LinkCode, follow});
    }
    AddCloseEvent(param.OnBack);
}

}  // namespace qf
