/*
 * Tints the fill of the energy slider with one of three colours, once at the start and again
 * whenever the slider's value changes.
 */
#include "lobby/header/energy_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"

namespace qf {
namespace {

constexpr float LIGHT_PENALTY_FROM = 0.5F;
constexpr float HEAVY_PENALTY_FROM = 0.2F;

}  // namespace

QF_COMPONENT(UIEnergyBar);

void UIEnergyBar::Describe(Fields& fields) {
    fields("slider", slider);
    fields("sliderFill", sliderFill);
    fields("normalColor", normalColor);
    fields("lightPenaltyColor", lightPenaltyColor);
    fields("heavyPenaltyColor", heavyPenaltyColor);
}

void UIEnergyBar::Start() {
    // Sets the first colour directly rather than waiting for a change.
    SetColor(slider->Value());
    slider->onValueChanged.Add(this, [this](float value) { SetColor(value); });
}

void UIEnergyBar::SetColor(float value) {
    // A value on a limit falls into the worse band: 0.5 gets the light penalty colour and 0.2 the
    // heavy one.
    if (value > LIGHT_PENALTY_FROM) {
        sliderFill->color = normalColor;
    } else {
        sliderFill->color = value > HEAVY_PENALTY_FROM ? lightPenaltyColor : heavyPenaltyColor;
    }
}

}  // namespace qf
