/*
 * Fills the intro banner's texts and badges from one `Param`, passing over those that the template
 * does not have.
 */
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
    if (mapTitle) {
        // The stage's texts are localized strings, while the team names below are shown exactly as
        // given.
        mapTitle->SetText(param.StageName);
    }
    if (mapDescription) {
        mapDescription->SetText(param.StageDescription);
    }
    if (teamNameLeft) {
        teamNameLeft->SetPlainText(param.TeamName1);
    }
    if (teamNameRight) {
        teamNameRight->SetPlainText(param.TeamName2);
    }
    SetupBadgeLeft(param.TeamBadge1);
    SetupBadgeRight(param.TeamBadge2);
}

// Shared by both sides. The sprite is assigned even when it is empty, so a team without a picture
// replaces whatever the template showed.
void StartGameIntro::SetupBadge(const Handle<Image>& badge, Ref<Sprite> sprite) {
    if (badge) {
        badge->sprite = std::move(sprite);
    }
}

}  // namespace qf
