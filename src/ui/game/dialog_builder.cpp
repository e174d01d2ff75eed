/*
 * Turns requests for dialogs into template loads, with the body's `Setup` run once the template is
 * there. Because that happens after the request has returned, the lambdas hold copies of texts and
 * actions, never references to the arguments.
 */
#include "ui/game/dialog_builder.h"

#include <array>

#include "engine/base/log.h"
#include "ui/game/insufficient_currency.h"
#include "ui/kit/overlays/loading.h"

namespace qf {

namespace {

/// By `CurrencyType`.
constexpr std::array CURRENCY_NAMES{"silver",       "gold",   "single_ticket",   "multi_ticket",
                                    "sweep_ticket", "fusion", "currency_default"};

}  // namespace

void DialogBuilder::CreateNoticeDialog(std::string title, std::string content, Action onClose) const {
    Log::Info("Create notice dialot: {}", content);
    Open<UINoticeDialog>(Prefix + "NoticeDialog", std::move(title), std::move(content), std::move(onClose));
}

void DialogBuilder::CreateFetalErrorDialog(std::string content, Action onConfirm) const {
    // Uses `Load` rather than `Open` because only `Load` can ask for an overlay.
    Load<UIFetalError>(
        Prefix + "FetalErrorDialog", [=](UIFetalError& body) { body.Setup(content, onConfirm); }, true);
}

void DialogBuilder::CreateTextCustomDialog(UITextCustom::Param param) const {
    Open<UITextCustom>(Prefix + "TextCustomDialog", std::move(param));
}

void DialogBuilder::CreateConfirmDialog(UIConfirmDialog::Param param) const {
    Open<UIConfirmDialog>(Prefix + "ConfirmDialog", std::move(param));
}

void DialogBuilder::LoginErrorDialog(std::string error) const {
    CreateNoticeDialog("notice", std::move(error));
    // Doesn't wait for the notice, which shows in a later frame.
    UIBlockingScreen::Close();
}

void DialogBuilder::MessageDialog(std::string content) const {
    CreateTextCustomDialog(
        {.Title = "notice", .Content = std::move(content), .Confirm = "confirm", .HideClose = true});
}

void DialogBuilder::CreateInsufficientCurrenyDialog(CurrencyType currencyType, Action onShop, Action onClose,
                                                    std::string overrideContent) const {
    LocalizedString content(std::move(overrideContent));
    // An override skips the currency lookup altogether.
    if (content.Text.empty()) {
        // The currency's name in the language of the moment the dialog is asked for.
        const auto index = static_cast<std::size_t>(currencyType);
        // Index 1 gives "gold". A value past the table, or a negative one, which the cast makes
        // huge, gives an empty name instead of reading outside the array.
        const std::string name = index < CURRENCY_NAMES.size() ? database.GetText(CURRENCY_NAMES[index]) : "";
        content = LocalizedString("insufficient_currency", {name});
    }
    Load<UIInsufficientCurrency>(
        UIInsufficientCurrency::TEMPLATE, [content, onShop, onClose](UIInsufficientCurrency& body) {
            body.Setup(LocalizedString("notice"), content, LocalizedString("go_to_shop"), onShop, onClose);
        });
}

}  // namespace qf
