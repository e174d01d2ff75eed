/*
 * Lets the player set a quantity by typing or by stepping, and sends it for the chosen stack. The
 * number is kept only as the field's text: `Step` and `Discard` parse it anew through `Typed`. The
 * validator refuses a character before it reaches the text, while the change listener and `Step`
 * keep the two step buttons matched to the value.
 */
#include "inventory/discard_dialog.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

// Accepts a text only when the whole of it is a number that fits 32 bits: "12" gives 12, while "",
// "12a", "-1" and "4294967296" give nothing.
std::optional<uint32_t> Parse(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

QF_COMPONENT(UIDiscardDialog);

void UIDiscardDialog::Describe(Fields& fields) {
    fields("quantityField", quantityField);
    fields("discardBtn", discardBtn);
    fields("increaseBtn", increaseBtn);
    fields("decreaseBtn", decreaseBtn);
    fields("limitText", limitText);
}

void UIDiscardDialog::Setup(Param setup) {
    param = setup;
    limitText->SetNonLocalizedText("");
    quantityField->content = TextField::Content::Digits;
    // The whole text that a character would make is checked, wherever the caret is.
    quantityField->validator = [this](std::u32string_view text, size_t position, char32_t typed) -> char32_t {
        limitText->SetNonLocalizedText("");
        if (typed < U'0' || typed > U'9') {
            return 0;
        }
        std::u32string candidate(text);
        // The position is cut to the text's length, since inserting past the end would throw. With
        // a stack of 50, typing 9 after "5" makes the candidate "59", which is refused and brings
        // up the limit text.
        candidate.insert(std::min(position, candidate.size()), 1, typed);
        const std::optional<uint32_t> value = Parse(EncodeUtf8(candidate));
        if (!value || *value > param.quantity) {
            ShowLimit();
            return 0;
        }
        EnableButtons(*value);
        return typed;
    };
    // Set without notifying, so the change listener does not run; the buttons get their first
    // state at the end of `Setup`.
    quantityField->SetTextWithoutNotify(std::to_string(param.quantity));
    quantityField->onValueChanged.Add(this, [this](const std::string&) {
        if (const std::optional<uint32_t> value = Typed()) {
            EnableButtons(*value);
        }
    });
    increaseBtn->AddListener([this] { Step(1); });
    decreaseBtn->AddListener([this] { Step(-1); });
    discardBtn->AddListener([this] { Discard(); });
    EnableButtons(param.quantity);
}

std::optional<uint32_t> UIDiscardDialog::Typed() const {
    return Parse(quantityField->GetText());
}

void UIDiscardDialog::Step(int delta) {
    const std::optional<uint32_t> typed = Typed();
    if (!typed) {
        return;
    }
    limitText->SetNonLocalizedText("");
    // Widened to 64 bits before adding, so 0 with a step of -1 becomes -1 and is clamped to 1
    // instead of wrapping to a huge number.
    const int64_t wanted = int64_t{*typed} + delta;
    if (wanted > param.quantity) {
        ShowLimit();
    }
    // With a stack of 5 and "5" typed, a step up wants 6: the limit is shown and the value stays
    // 5. The inner `max` keeps the upper bound from falling below 1, as `std::clamp` needs ordered
    // bounds.
    const auto value =
        static_cast<uint32_t>(std::clamp<int64_t>(wanted, 1, std::max<uint32_t>(param.quantity, 1)));
    quantityField->SetTextWithoutNotify(std::to_string(value));
    EnableButtons(value);
}

void UIDiscardDialog::EnableButtons(uint32_t quantity) const {
    decreaseBtn->Interatable(quantity > 1);
    increaseBtn->Interatable(quantity < param.quantity);
}

void UIDiscardDialog::ShowLimit() const {
    limitText->SetText("discard_exceed_limit", {param.quantity});
}

void UIDiscardDialog::Discard() {
    const std::optional<uint32_t> typed = Typed();
    // With no readable number, such as an empty field, nothing is sent and the dialog stays open.
    if (!typed) {
        return;
    }
    if (param.type == SlotType::Equipment) {
        NetworkHelper::SendRemoveInventoryEquipment(param.slot, *typed);
    } else if (param.type == SlotType::Item) {
        NetworkHelper::SendRemoveInventoryItem(param.slot, *typed);
    }
    GetComponent<UIDialog>()->DoClose();
}

}  // namespace qf
