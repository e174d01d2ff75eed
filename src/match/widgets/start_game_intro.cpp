#include "match/widgets/start_game_intro.h"

namespace qf {

QF_COMPONENT(StartGameIntro);

void StartGameIntro::Describe(Fields& fields) {
    fields("mapTitle", mapTitle);
    fields("mapDescription", mapDescription);
    fields("teamNameLeft", teamNameLeft);
    fields("teamNameRight", teamNameRight);
    fields("teamBadgeLeft", teamBadgeLeft);
    fields("teamBadgeRight", teamBadgeRight);
}

void StartGameIntro::Setup(const Param& param) {
    mapTitle->SetText(param.StageName);
    mapDescription->SetText(param.StageDescription);
    teamNameLeft->SetPlainText(param.TeamName1);
    teamNameRight->SetPlainText(param.TeamName2);
    SetupBadgeLeft(param.TeamBadge1);
    SetupBadgeRight(param.TeamBadge2);
}

}  // namespace qf
