/// The dialog in which the player picks how many rounds of a cleared stage to sweep.
#pragma once

#include <functional>

#include "ui/game/dialog_builder.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class TextField;

class UISweep : public CloseUIEvent {
public:
    struct Param {
        int Stage = 0;
        uint32_t SingleplayerTicketAmount = 0;
        int SingleplayerTicketCost = 0;
        uint32_t SweepTicketAmount = 0;
        /// The stage, the sweep tickets and the story tickets that the rounds take.
        std::function<void(int stage, int sweepTickets, int singleTickets)> OnStartSweep;
        Action OnClose;
    };

    /// The rounds that the tickets pay for; none when the stage costs nothing.
    static int MaxRound(uint32_t singleTickets, int cost, uint32_t sweepTickets);

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void UpdateUI();
    /// Within 1 and what the tickets pay for.
    void ChangeRound(int amount);

    int Rounds() const { return sweepTicketUsed; }
    int SingleTickets() const { return singleplayerTicketUsed; }

private:
    Handle<LocalizedTextBase> actualRound;
    Handle<LocalizedTextBase> singleplayerTicket;
    Handle<LocalizedTextBase> sweepTicket;
    Handle<ButtonManager> startSweep;
    Handle<ButtonManager> decreaseBtn;
    Handle<ButtonManager> increaseBtn;
    Handle<TextField> roundInputField;

    int sweepTicketUsed = 0;
    int singleplayerTicketUsed = 0;
    int singleplayerTicketCost = 0;
    int maxRound = 0;
};

void CreateSweepDialog(const DialogBuilder& builder, UISweep::Param param);

}  // namespace qf
