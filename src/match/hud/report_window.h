/// The score and the statistics, at half-time and at full time.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "match/hud/break_window.h"
#include "match/report/match_report.h"
#include "net/wire/records.h"
#include "ui/kit/images/badge_combiner.h"

namespace qf {

/// One statistic: the player's team on the left, the opponent on the right.
class UIMatchStat : public Component {
public:
    void Describe(Fields& fields) override;
    /// The bars show each side's share of the sum.
    void ShowCounts(int left, int right);
    void ShowPercents(int left, int right);

private:
    void Show(int left, int right, float whole, std::string_view unit);

    Handle<Text> leftText;
    Handle<Text> rightText;
    Handle<Slider> leftBar;
    Handle<Slider> rightBar;
};

class UIMatchReport : public BreakWindow {
public:
    enum class ReportMode { FirstHalf, SecondHalf };

    struct Param {
        ReportMode Mode = ReportMode::FirstHalf;
        MatchOutcome Result = MatchOutcome::Win;
        std::string TeamName1;
        std::string TeamName2;
        wire::UserBadge Badge1;
        wire::UserBadge Badge2;
        uint32_t Score1 = 0;
        uint32_t Score2 = 0;
        TeamReports MatchReport{};
        Action OnHighlight;
        Action OnManageTeam;
        Action OnContinue;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    /// Counts down to the moment at which the second half starts by itself, when there is one.
    void SetContinueAutoText(std::optional<WallTime> startTime);

private:
    void ShowStatistics(const TeamReports& reports);

    Handle<ButtonManager> highlightButton;
    Handle<Node> autoContinue;
    Handle<LocalizedTextBase> autoContinueText;
    Handle<BadgeCombiner> badgeImg1;
    Handle<BadgeCombiner> badgeImg2;
    Handle<Text> teamName1;
    Handle<Text> teamName2;
    Handle<LocalizedTextBase> score;
    Handle<UIMatchStat> shot;
    Handle<UIMatchStat> shotOnTarget;
    Handle<UIMatchStat> tackle;
    Handle<UIMatchStat> intercept;
    Handle<UIMatchStat> passComplete;
    Handle<UIMatchStat> possession;
};

}  // namespace qf
