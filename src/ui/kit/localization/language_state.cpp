/*
 * Passes a language number to the LanguageState components found in the current world, each of
 * which selects the page with that index.
 */
#include "ui/kit/localization/language_state.h"

#include "engine/scene/world.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

QF_COMPONENT(LanguageState);

void LanguageState::UpdateLanguage(int value) {
    for (const Handle<LanguageState>& state : World::Current().FindComponents<LanguageState>()) {
        state->SetLanguage(value);
    }
}

void LanguageState::SetLanguage(int value) {
    GetComponent<PageSelecter>()->SetSelectPage(value);
}

}  // namespace qf
