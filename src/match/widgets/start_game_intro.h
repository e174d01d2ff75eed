/// The banner that names the stage and both teams before the first kick-off. A banner may leave any of
/// its texts and badges out.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class StartGameIntro : public Component {
public:
    struct Param {
        ILocalizedString StageName;
        ILocalizedString StageDescription;
        std::string TeamName1;
        std::string TeamName2;
        Ref<Sprite> TeamBadge1;
        Ref<Sprite> TeamBadge2;
    };

    void Describe(Fields& fields) override;

    void Setup(const Param& param);
    void SetupBadgeLeft(Ref<Sprite> sprite) { SetupBadge(teamBadgeLeft, std::move(sprite)); }
    void SetupBadgeRight(Ref<Sprite> sprite) { SetupBadge(teamBadgeRight, std::move(sprite)); }

private:
    static void SetupBadge(const Handle<Image>& badge, Ref<Sprite> sprite);

    Handle<LocalizedTextBase> mapTitle;
    Handle<LocalizedTextBase> mapDescription;
    Handle<Text> teamNameLeft;
    Handle<Text> teamNameRight;
    Handle<Image> teamBadgeLeft;
    Handle<Image> teamBadgeRight;
};

}  // namespace qf
