/*
 * Enlarges the scaler's reference resolution on one axis when the screen's aspect leaves the range
 * in the settings. Each update starts from the design resolution remembered on the scaler's node,
 * and not from the last result.
 */
#include "ui/kit/fitters/ratio_cap.h"

#include "engine/base/run_state.h"
#include "engine/base/screen.h"
#include "engine/scene/template_text.h"

namespace qf {

namespace {

struct LoadedSettings {
    LoadedSettings() {
        if (const Ref<TextAsset> file = Assets::Find<TextAsset>(RationCapSettings::Path)) {
            settings = ReadRecord<RationCapSettings>(ParseWithTheme(file->text));
        }
    }

    RationCapSettings settings;
};

/// Remembers the design resolution on the scaler's node, for all the caps below it.
class ReferenceResolution : public Component {
public:
    std::optional<Vec2> Resolution;
};

}  // namespace

QF_COMPONENT(UIRatioCap);

const RationCapSettings& RationCapSettings::Instance() {
    return RunState<LoadedSettings>().settings;
}

void RationCapSettings::Describe(Fields& fields) {
    fields("ratioMax", ratioMax);
    fields("ratioMin", ratioMin);
}

Vec2 RationCapSettings::Cap(Vec2 design, float ratio) const {
    // With a `ratioMin` of 1.5, a screen of 1.2 turns a design of 1200 by 800 into 1200 by 1000,
    // which has that ratio of 1.2.
    if (ratio > 0 && ratio < ratioMin) {
        design.y *= ratioMin / ratio;
    }
    if (ratioMax > 0 && ratio > ratioMax) {
        design.x *= ratio / ratioMax;
    }
    return design;
}

void UIRatioCap::Update() {
    const Handle<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
    if (!scaler) {
        return;
    }
    std::optional<Vec2>& design = scaler->GetNode().GetOrAddComponent<ReferenceResolution>()->Resolution;
    // The first run stores the scaler's value before it is changed. Without that, the factor would
    // be multiplied in again at every update.
    design = design.value_or(scaler->referenceResolution);
    scaler->referenceResolution = RationCapSettings::Instance().Cap(*design, Screen::Current().Aspect());
}

}  // namespace qf
