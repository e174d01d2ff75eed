/// Labels that say in figures what a bar shows.
#pragma once

#include <cstdint>

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

/// Follows its slider.
class TextProgressbar : public Component {
public:
    enum class Mode { Percentage, Current, CurrentMax };

    void Describe(Fields& fields) override;

    // Read whenever the caption is built, so a new mode shows only after the slider's next change.
    Mode TextMode = Mode::Percentage;

protected:
    void OnCreated() override;

private:
    // Uses the slider without a check, so it may be called only when that handle is set.
    std::string Caption() const;

    Handle<Slider> slider;
    Handle<Text> text;
};

// Does not listen to its slider: moving the slider by other means leaves the text as it was.
class UIProgressBar : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(uint32_t value, uint32_t maxValue);

private:
    Handle<Slider> slider;
    Handle<LocalizedTextBase> progressText;
};

}  // namespace qf
