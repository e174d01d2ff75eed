/// Gives the control on its node a button sound.
#pragma once

#include "engine/scene/component.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

class SoundFxSelectable : public Component {
public:
    SoundFxPlayerEx::ButtonSoundType sound = SoundFxPlayerEx::ButtonSoundType::Positive;

    void Describe(Fields& fields) override { fields("sound", sound); }

private:
    void OnCreated() override;
};

}  // namespace qf
