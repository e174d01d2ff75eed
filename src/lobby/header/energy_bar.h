/// Colours a cat's energy bar by how badly its tiredness will tell in a match.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class Image;
class Slider;

class UIEnergyBar : public Component {
public:
    void Describe(Fields& fields) override;

    /// `value` is from 0 to 1.
    void SetColor(float value);

private:
    void Start() override;

    Handle<Slider> slider;
    Handle<Image> sliderFill;
    Color normalColor;
    Color lightPenaltyColor;
    Color heavyPenaltyColor;
};

}  // namespace qf
