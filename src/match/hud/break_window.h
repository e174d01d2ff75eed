/// What the windows after a half share: the heading, and the ways on from there.
#pragma once

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

/// In the order of the heading's pages.
enum class MatchOutcome { Win, Draw, Loss };

constexpr MatchOutcome OutcomeOf(uint32_t myScore, uint32_t oppScore) {
    if (myScore == oppScore) {
        return MatchOutcome::Draw;
    }
    return myScore > oppScore ? MatchOutcome::Win : MatchOutcome::Loss;
}

class BreakWindow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void SetupBreak(bool isHalftime, MatchOutcome outcome, Action onManageTeam, Action onContinue);
    /// The outcome shows at full time only, and the team can be managed at half-time only.
    void ShowHalf(bool isHalftime);

private:
    Handle<Node> halftimeHeader;
    Handle<PageSelecter> headerSelector;
    Handle<ButtonManager> manageTeamButton;
    Handle<ButtonManager> continueButton;
    Handle<LocalizedTextBase> continueText;
};

}  // namespace qf
