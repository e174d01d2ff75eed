/// One stage on the story's map.
#pragma once

#include <string>

#include "engine/assets/texture.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class Image;
class Toggle;

class UIStageNode : public Component {
public:
    void Describe(Fields& fields) override;

    void SetStageName(std::string key) { stageText->SetText(std::move(key)); }
    /// Marks the next stage to play.
    void SetCurrentStage(bool isCurrent) { currentStageNoti->SetActive(isCurrent); }
    void SetStageImage(Ref<Sprite> sprite);
    void SetStageUnpassedColor();
    /// The mark shows while the stage is not selected.
    void SetClear(bool value);

    const Handle<Toggle>& GetToggle() const { return toggle; }

private:
    void OnCreated() override;
    void UpdateClear();

    Handle<Image> stageImage;
    Handle<LocalizedTextBase> stageText;
    Handle<Toggle> toggle;
    Handle<Node> clear;
    Handle<Node> currentStageNoti;
    Color unpassedColor;
    bool isClear = false;
};

}  // namespace qf
