/*
 * Small components that each set up their own node: one loads a picture by language, one decides
 * whether the node shows, and one gives a button its action. They share no state, and the last two
 * do their work once, in Start.
 */
#include "ui/game/template_widgets.h"

#include <utility>

#include "core/state/loads.h"
#include "core/state/services.h"
#include "data/store/match_advice.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"
#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {

QF_COMPONENT(LocalizedImage);
QF_COMPONENT(LockObjByCondition);
QF_COMPONENT(RoleDetailButton);

void LocalizedImage::Describe(Fields& fields) {
    fields("localizedName", localizedName);
    fields("loadOnAwake", loadOnAwake);
}

void LocalizedImage::OnCreated() {
    // Without this flag nothing loads until SetLocalizedName or LoadImage is called.
    if (loadOnAwake) {
        LoadImage();
    }
}

void LocalizedImage::SetLocalizedName(std::string name) {
    localizedName = std::move(name);
    LoadImage();
}

void LocalizedImage::LoadImage() {
    const Handle<Image> image = GetComponent<Image>();
    // The key is turned into text first, so one key can lead to a different sprite in each
    // language.
    Utility::LoadLocalizedSprite(LocalizedTextCenter::GetText(localizedName), image,
                                 [image](Ref<Sprite> sprite) { image->sprite = std::move(sprite); });
}

void LockObjByCondition::Describe(Fields& fields) {
    fields("stage", stage);
    fields("lockInRelease", lockInRelease);
}

void LockObjByCondition::Start() {
    // The release check comes first, so there even a cleared stage does not bring the node back.
    if (lockInRelease && Utility::IsServerRel()) {
        SetVisible(GetNode(), false);
        SetActive(false);
    } else {
        // The scene "HouseDemo" shows the node whatever the stage.
        SetActive(Utility::CheckStageClear(stage) || World::Current().ActiveScene()->Name() == "HouseDemo");
    }
}

void RoleDetailButton::Start() {
    if (const Handle<ButtonManager> button = GetComponent<ButtonManager>()) {
        button->AddAndReplaceListener(Utility::CreateCatChartInfoDialog);
    }
}

void Utility::CreateCatChartInfoDialog() {
    LoadAndNewUI("Dialogs/CatRadarChartInfoDialog", Owner::Forever());
}

}  // namespace qf
