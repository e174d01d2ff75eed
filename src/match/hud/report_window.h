/// The score and the statistics, at half-time and at full time.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "match/hud/break_window.h"
#include "match/hud/match_summary.h"

namespace qf {

class UIMatchReport : public BreakWindow {
public:
    enum class Mode { FirstHalf, SecondHalf };

    struct Param {
        UIMatchReport::Mode Mode = UIMatchReport::Mode::FirstHalf;
        MatchOutcome Result = MatchOutcome::Win;
        UIMatchSummary::Param Summary;
        Action OnHighlight;
        Action OnManageTeam;
        Action OnContinue;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void SetupMode(Mode mode) { ShowHalf(mode == Mode::FirstHalf); }
    /// Counts down to the moment at which the second half starts by itself, when there is one.
    void SetContinueAutoText(std::optional<WallTime> startTime);

private:
    Handle<ButtonManager> highlightButton;
    Handle<Node> autoContinue;
    Handle<LocalizedTextBase> autoContinueText;
    Handle<UIMatchSummary> summary;
};

}  // namespace qf
