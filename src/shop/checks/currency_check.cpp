#include "shop/checks/currency_check.h"

#include "core/state/services.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/dialogs/message_dialogs.h"

namespace qf::Utility {

void CheckCurrencyExchange(CurrencyType type, int cost, const Action& callback, Action onClose) {
    if (std::cmp_greater_equal(CurrentUserData().GetCurrency(type), cost)) {
        CallIfSet(callback);
        return;
    }
    const DialogBuilder& dialogs = CurrentDialogBuilder();
    dialogs.Open<UINoticeDialog>(DialogBuilder::Prefix + "NoticeDialog", LocalizedString("notice"),
                                 dialogs.InsufficientCurrencyText(type), std::move(onClose));
}

}  // namespace qf::Utility
