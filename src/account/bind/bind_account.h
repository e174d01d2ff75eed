/// Binding a guest's game account to a provider's account, and deleting the game account.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/store/user_data.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class DialogBuilder;
class PageSelecter;
class TextField;

/// The providers and whether each is bound. Page 1 of a status means bound.
class UIBindAccount : public UIDialog {
public:
    /// The kind's current status, and the button that was pressed.
    using OnBind = std::function<void(bool bound, ButtonManager& button)>;

    struct Param {
        UserData::BindFlags Status{};
        bool SupportLine = false;
        bool SupportApple = false;
        bool SupportGoogle = false;
        OnBind OnBindHarvoID;
        OnBind OnBindFacebook;
        OnBind OnBindLine;
        OnBind OnBindApple;
        OnBind OnBindGoogle;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void UpdateStatus(const UserData::BindFlags& flags);
    bool GetStatus(BindAccounts kind) const;

private:
    void Offer(ButtonManager& button, BindAccounts kind, const OnBind& action);

    Handle<ButtonManager> harvoIDButton;
    Handle<ButtonManager> lineButton;
    Handle<ButtonManager> appleButton;
    Handle<ButtonManager> googleButton;
    Handle<Node> lineObj;
    Handle<Node> appleObj;
    Handle<Node> googleObj;
    /// By `BindAccounts`; Facebook has none.
    std::vector<Handle<PageSelecter>> status;
};

/// Asks for a confirmation word before the game account is deleted.
class UIDeleteAccountDialog : public Component {
public:
    struct Param {
        uint32_t UserId = 0;
        std::string DeleteKey;
        Action OnConfirmDelete;
        Action OnConfirmFailed;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    /// Case counts. The dialog stays open either way.
    void ValidateConfirmKey(const std::string& key, const Action& onConfirm,
                            const Action& onConfirmFailed) const;

private:
    Handle<UIDialog> dialog;
    Handle<ButtonManager> confirm;
    Handle<ButtonManager> cancel;
    Handle<LocalizedTextBase> content;
    Handle<LocalizedTextBase> placeholder;
    Handle<TextField> inputField;
};

/// Over the current window. `onBinded` runs after each change of the bound kinds while it is open.
void CreateBindAccountDialog(const DialogBuilder& builder, Action onBinded = {});

void CreateDeleteAccountDialog(const DialogBuilder& builder, UIDeleteAccountDialog::Param param);

/// The settings window's deletion: the word "delete", then the request.
void OpenDeleteAccount(const DialogBuilder& builder);

}  // namespace qf
