/// A question with two answers.
#pragma once

#include <string>

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UIConfirmDialog : public CloseUIEvent {
public:
    /// All texts are keys.
    struct Param {
        std::string Title;
        std::string Content;
        std::string Confirm;
        std::string Close;
        Action OnConfirm;
        /// Runs for the second button and for the frame's close button.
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
    Handle<LocalizedTextBase> closeText;
    Handle<ButtonManager> close;
};

}  // namespace qf
