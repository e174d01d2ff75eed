/*
 * Builds sheets and toasts for the desktop prompts. NewStandInPrompts returns a set of functions,
 * each of which creates a fresh prefab instance and sets it up. Both sheets derive from Prompt,
 * which turns a button press or a close into one yes-or-no answer and then destroys the sheet. A
 * toast asks nothing and removes itself after a delay.
 */
#include "account/stand_in_prompts.h"

#include <utility>

#include "engine/canvas/text_field.h"
#include "engine/scene/template.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {
namespace {

using desktop::Prompts;

/// The two buttons of a sheet, of which only the first press counts.
class Prompt : public Component {
public:
    void Describe(Fields& fields) override {
        fields("confirm", confirm);
        fields("cancel", cancel);
    }

protected:
    // Closing the dialog counts as cancelling, so the caller gets an answer in that case as well.
    void Ask(std::function<void(bool confirmed)> onAnswer) {
        answer = std::move(onAnswer);
        confirm->AddListener([this] { Answer(true); });
        cancel->AddListener([this] { Answer(false); });
        GetComponent<UIDialog>()->AddCloseEvent([this] { Answer(false); });
    }

    Handle<ButtonManager> confirm;

private:
    void Answer(bool confirmed) {
        // The member is emptied before the answer is called, so a second press, or a close that
        // follows, finds nothing to call. The sheet is destroyed only afterwards, because the
        // sign-in answer still reads the account field.
        CallIfSet(std::exchange(answer, nullptr), confirmed);
        DestroyNode();
    }

    Handle<ButtonManager> cancel;
    std::function<void(bool confirmed)> answer;
};

class SignInPrompt : public Prompt {
public:
    void Describe(Fields& fields) override {
        Prompt::Describe(fields);
        fields("account", account);
    }

    void Setup(Prompts::Provider provider, const std::string& suggestedAccount,
               Prompts::SignInAnswer onAnswer) {
        GetComponent<UIDialog>()->SetTitle(provider == Prompts::Provider::Line ? "login_with_line"
                                                                               : "login_with_google");
        // Listening begins before SetText, so a change reported by that call also sets the button.
        // The limit counts bytes, not letters: in UTF-8, ten Thai letters take 30.
        account->onValueChanged.Add(this, [this](const std::string& name) {
            confirm->Interatable(!name.empty() && name.size() <= Prompts::MAX_ACCOUNT_BYTES);
        });
        account->SetText(suggestedAccount);
        // Cancelling gives nullopt, which keeps it distinct from any account name.
        Ask([this, onAnswer = std::move(onAnswer)](bool confirmed) {
            onAnswer(confirmed ? std::optional(account->GetText()) : std::nullopt);
        });
    }

private:
    Handle<TextField> account;
};

class PurchasePrompt : public Prompt {
public:
    void Describe(Fields& fields) override {
        Prompt::Describe(fields);
        fields("title", title);
        fields("price", price);
    }

    void Setup(const sdk::Billing::Product& product, Prompts::PurchaseAnswer onAnswer) {
        // Title and price come from the product as finished text, not as keys into the text
        // tables.
        title->SetPlayerText(product.title);
        price->SetPlayerText(product.price);
        Ask(std::move(onAnswer));
    }

private:
    Handle<LocalizedTextBase> title;
    Handle<LocalizedTextBase> price;
};

class Toast : public Component {
public:
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("seconds", seconds);
    }

    void Setup(const std::string& message) {
        label->SetPlayerText(message);
        StartRoutine(Expire());
    }

    // Takes a text key, where Setup takes the finished message.
    void SetupKey(const std::string& key) {
        label->SetText(key);
        StartRoutine(Expire());
    }

private:
    Routine Expire() {
        co_await RealSeconds(seconds);
        DestroyNode();
    }

    Handle<LocalizedTextBase> label;
    float seconds = 0;
};

// The prefab has to carry T on the instantiated node, since the callers use the returned handle at
// once without a check.
template <class T>
Handle<T> Show(const std::string& name) {
    const Handle<Node> sheet = Instantiate("Prefabs/StandIns/" + name);
    sheet->MakePersistent();
    return sheet->GetComponent<T>();
}

}  // namespace

QF_COMPONENT(SignInPrompt);
QF_COMPONENT(PurchasePrompt);
QF_COMPONENT(Toast);

Prompts NewStandInPrompts() {
    return {
        .SignIn =
            [](Prompts::Provider provider, const std::string& account, Prompts::SignInAnswer answer) {
                Show<SignInPrompt>("SignInPrompt")->Setup(provider, account, std::move(answer));
            },
        .ConfirmPurchase =
            [](const sdk::Billing::Product& product, Prompts::PurchaseAnswer answer) {
                Show<PurchasePrompt>("PurchasePrompt")->Setup(product, std::move(answer));
            },
        .Toast = [](const std::string& message) { Show<Toast>("Toast")->Setup(message); },
        .PurchaseNotSaved = [] { Show<Toast>("Toast")->SetupKey("purchase_not_saved"); },
    };
}

}  // namespace qf
