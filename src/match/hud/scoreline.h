/// The team names, the score and the clock at the top of the match.
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

inline constexpr uint32_t TICKS_PER_MINUTE = 200;

class UIScoreline : public Component {
public:
    void Describe(Fields& fields) override;
    void SetTeamName(std::string my, std::string opp);
    void UpdateScoreText(uint32_t my, uint32_t opp);
    void UpdateTime(uint32_t half, uint32_t tick);

private:
    Handle<Text> timeText;
    Handle<Text> myTeamText;
    Handle<Text> oppTeamText;
    Handle<LocalizedTextBase> scoreline;
};

}  // namespace qf
