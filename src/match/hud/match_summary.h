/// The teams, the score and the statistics of a match, as a part of a window.
#pragma once

#include <string>

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "match/report/match_report.h"
#include "net/wire/records.h"
#include "ui/kit/images/badge_combiner.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

/// One statistic: the player's team on the left, the opponent on the right.
class UIMatchStat : public Component {
public:
    void Describe(Fields& fields) override;
    /// The bars show each side's share of the sum.
    void ShowCounts(int left, int right);
    void ShowPercents(int left, int right);
    void SetTeamStatsText(std::string left, std::string right);

private:
    void Show(int left, int right, float whole, std::string_view unit);

    Handle<Text> leftText;
    Handle<Text> rightText;
    Handle<Slider> leftBar;
    Handle<Slider> rightBar;
};

class UIMatchSummary : public Component {
public:
    struct Param {
        std::string TeamName1;
        std::string TeamName2;
        wire::UserBadge Badge1;
        wire::UserBadge Badge2;
        uint32_t Score1 = 0;
        uint32_t Score2 = 0;
        TeamReports MatchReport{};
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    void ShowStatistics(const TeamReports& reports);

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
