/*
 * Connects the caller's callbacks to the dialog's two buttons and its close event, wrapping the
 * button callbacks so that a press also closes the dialog.
 */
#include "lobby/team/energy_penalty_dialog.h"

namespace qf {

QF_COMPONENT(UIEnergyPenaltyDialog);

void UIEnergyPenaltyDialog::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("playBtn", playBtn);
    fields("refillBtn", refillBtn);
}

void UIEnergyPenaltyDialog::Setup(const Param& param) {
    playBtn->AddListener(ThenClose(param.onPlay));
    refillBtn->AddListener(ThenClose(param.onRefillEnergy));
    AddCloseEvent(param.onClose);
}

}  // namespace qf
