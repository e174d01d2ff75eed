/*
 * Writes the state of a slider as text. One label listens to its slider and rebuilds its caption
 * at each change, while the other gets text and bar together from a pair of whole numbers.
 */
#include "ui/kit/widgets/progress_bar.h"

#include <algorithm>

#include "engine/base/log.h"

namespace qf {

namespace {

std::string Grouped(int64_t number) {
    // Groups the digits and shows no decimals: 1234567 becomes 1,234,567.
    return FormatArg(number).ToString("N0");
}

std::string Rounded(float number) {
    return Grouped(ToInt<int64_t>(std::round(number)));
}

}  // namespace

QF_COMPONENT(TextProgressbar);
QF_COMPONENT(UIProgressBar);

void TextProgressbar::Describe(Fields& fields) {
    fields("slider", slider);
    fields("text", text);
    fields("textMode", TextMode);
}

void TextProgressbar::OnCreated() {
    if (slider && text) {
        slider->onValueChanged.Add(this, [this](float) { text->SetText(Caption()); });
        text->SetText(Caption());
    }
}

std::string TextProgressbar::Caption() const {
    if (TextMode == Mode::Percentage) {
        // A normalized value of 0.256 reads 25.60%.
        return fmt::format("{:.2f}%", slider->NormalizedValue() * 100);
    }
    const std::string current = Rounded(slider->Value());
    return TextMode == Mode::Current ? current : current + "/" + Rounded(slider->MaxValue());
}

void UIProgressBar::Describe(Fields& fields) {
    fields("slider", slider);
    fields("progressText", progressText);
}

void UIProgressBar::Setup(uint32_t value, uint32_t maxValue) {
    progressText->SetNonLocalizedText(Grouped(value) + "/" + Grouped(maxValue));
    // A maximum of 0 counts as 1 here to avoid a division by zero, though the text still shows 0.
    // A value of 30 out of 120 sets the slider to 0.25.
    slider->SetValue(static_cast<float>(value) / static_cast<float>(std::max(maxValue, 1U)));
}

}  // namespace qf
