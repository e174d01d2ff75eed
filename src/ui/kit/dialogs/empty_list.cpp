/*
 * Pairs actions with buttons by position and ignores a surplus on either side: of three actions
 * for two buttons, the third is dropped.
 */
#include "ui/kit/dialogs/empty_list.h"

namespace qf {

QF_COMPONENT(UIEmptyList);

void UIEmptyList::Describe(Fields& fields) {
    fields("buttons", buttons);
}

void UIEmptyList::Setup(const std::vector<Action>& actions) {
    SetActive(true);
    for (std::size_t index = 0; index < actions.size() && index < buttons.size(); ++index) {
        if (actions[index]) {
            buttons[index]->AddAndReplaceListener(actions[index]);
            buttons[index]->SetActive(true);
        }
    }
}

}  // namespace qf
