/*
 * Lets the player choose a number of rounds and derives both ticket costs from it. Setup works out
 * the limit and starts at it; the buttons and the input field then all go through ChangeRound,
 * which clamps the number, recomputes the story tickets and refreshes the display. The start
 * button passes on the values as they stand at the click, then closes the dialog.
 */
#include "lobby/story/sweep.h"

#include <algorithm>
#include <charconv>

#include "core/loading/format.h"
#include "engine/canvas/text_field.h"

namespace qf {

QF_COMPONENT(UISweep);

int UISweep::MaxRound(uint32_t singleTickets, int cost, uint32_t sweepTickets) {
    // With 50 story tickets, a cost of 8 and 4 sweep tickets, 6 rounds are affordable and 4 are
    // allowed. The test also keeps a cost of zero from being a divisor.
    const int64_t affordable = cost > 0 ? int64_t{singleTickets} / cost : 0;
    return static_cast<int>(std::min<int64_t>(affordable, sweepTickets));
}

void UISweep::Describe(Fields& fields) {
    fields("actualRound", actualRound);
    fields("singleplayerTicket", singleplayerTicket);
    fields("sweepTicket", sweepTicket);
    fields("startSweep", startSweep);
    fields("decreaseBtn", decreaseBtn);
    fields("increaseBtn", increaseBtn);
    fields("roundInputField", roundInputField);
}

void UISweep::Setup(const Param& param) {
    singleplayerTicketCost = param.SingleplayerTicketCost;
    maxRound = MaxRound(param.SingleplayerTicketAmount, singleplayerTicketCost, param.SweepTicketAmount);
    sweepTicketUsed = maxRound;
    singleplayerTicketUsed = maxRound * singleplayerTicketCost;

    if (increaseBtn) {
        increaseBtn->AddAndReplaceListener([this] { ChangeRound(1); });
    }
    if (decreaseBtn) {
        decreaseBtn->AddAndReplaceListener([this] { ChangeRound(-1); });
    }
    if (startSweep) {
        // Copies the parameters, since the reference is not valid for a click that comes after
        // Setup.
        startSweep->AddAndReplaceListener([this, param] {
            CallIfSet(param.OnStartSweep, param.Stage, sweepTicketUsed, singleplayerTicketUsed);
            DoClose();
        });
    }
    if (const Handle<UIDialog> frame = GetComponent<UIDialog>()) {
        frame->AddCloseEvent([onClose = param.OnClose] { CallIfSet(onClose); });
    }
    if (roundInputField) {
        roundInputField->content = TextField::Content::Digits;
        roundInputField->onEndEdit.Add(this, [this](const std::string& typed) {
            int wanted = 0;
            // Empty text, or a number too large for an int, leaves 0 here, which ChangeRound
            // raises to 1. Typing 7 while 3 is set asks for a change of 4.
            std::from_chars(typed.data(), typed.data() + typed.size(), wanted);
            ChangeRound(wanted - sweepTicketUsed);
        });
    }
    UpdateUI();
}

void UISweep::ChangeRound(int amount) {
    // The upper limit is applied last so that it wins: with no affordable round the result is 0,
    // not 1. With a limit of 5, going up from 5 stays at 5.
    sweepTicketUsed = std::min(maxRound, std::max(sweepTicketUsed + amount, 1));
    singleplayerTicketUsed = singleplayerTicketCost * sweepTicketUsed;
    UpdateUI();
}

void UISweep::UpdateUI() {
    if (actualRound) {
        actualRound->SetText("actual_round", {Utility::NumberFormat(sweepTicketUsed)});
    }
    if (singleplayerTicket) {
        singleplayerTicket->SetNonLocalizedText(Utility::NumberFormat(singleplayerTicketUsed));
    }
    if (sweepTicket) {
        sweepTicket->SetNonLocalizedText(Utility::NumberFormat(sweepTicketUsed));
    }
    if (roundInputField) {
        roundInputField->SetTextWithoutNotify(Utility::NumberFormat(sweepTicketUsed));
    }
}

void CreateSweepDialog(const DialogBuilder& builder, UISweep::Param param) {
    builder.Open<UISweep>(DialogBuilder::Prefix + "SweepDialog", std::move(param));
}

}  // namespace qf
