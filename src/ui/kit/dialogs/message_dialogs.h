/// The dialog bodies that tell the player something: with no button, with one, and after a fatal error.
#pragma once

#include <string>

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

/// Closed by the frame's close button.
class UINoticeDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(std::string titleKey, std::string contentKey, Action onClose);
    void Setup(ILocalizedString title, ILocalizedString text, Action onClose);

private:
    Handle<LocalizedTextBase> content;
};

class UITextCustom : public CloseUIEvent {
public:
    /// All texts are keys.
    struct Param {
        std::string Title;
        std::string Content;
        std::string Confirm;
        /// Hides the frame's close button.
        bool HideClose = false;
        Action OnConfirm;
        Action OnClose;
        /// The arguments of `Content`.
        FormatArgs args;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<LocalizedTextBase> content;
    Handle<LocalizedTextBase> confirmText;
    Handle<ButtonManager> confirm;
};

/// Its button is the only way out.
class UIFetalError : public CloseUIEvent {
public:
    void Describe(Fields& fields) override;
    void Setup(std::string contentKey, Action callback);

private:
    Handle<UIDialog> dialog;
    Handle<LocalizedTextBase> content;
    Handle<ButtonManager> confirm;
};

}  // namespace qf
