#include "ui/sound/sound_fx_selectable.h"

#include "engine/canvas/button.h"

namespace qf {
namespace {

/// Hears the clicks on a control that has no click event.
class SoundFxSelectableShooter : public Component, public PointerClickHandler {
public:
    Handle<Selectable> selectable;
    SoundFxPlayerEx::ButtonSoundType type{};

    void OnPointerClick(const PointerEvent&) override {
        if (selectable && selectable->IsUsable()) {
            SoundFxPlayerEx::PlayFxButton(type);
        }
    }
};

}  // namespace

QF_COMPONENT(SoundFxSelectable);

void SoundFxSelectable::OnCreated() {
    if (const Handle<ClickSource> button = GetComponent<ClickSource>()) {
        button->OnClick().Add(this, [this] { SoundFxPlayerEx::PlayFxButton(sound); });
        return;
    }
    // The copy of a live control has its shooter already.
    const auto shooter = GetNode().GetOrAddComponent<SoundFxSelectableShooter>();
    shooter->selectable = GetComponent<Selectable>();
    shooter->type = sound;
}

}  // namespace qf
