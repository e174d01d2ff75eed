/// Opens the game's dialogs. Each shows in a later frame, when its template has loaded.
#pragma once

#include <string>
#include <utility>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "ui/kit/dialogs/confirm_dialog.h"
#include "ui/kit/dialogs/message_dialogs.h"

namespace qf {

struct DelegateReceiver;
class GameState;
class UserData;

/// A feature opens its own dialogs through `Open`. Texts are keys.
class DialogBuilder : public Lifetime {
public:
    static inline const std::string Prefix = "Dialogs/";

    /// All five must outlive the builder.
    DialogBuilder(const ResourceLoader& resourceLoader, const Database& database, UserData& userData,
                  GameState& gameState, DelegateReceiver& receiver)
        : resourceLoader(resourceLoader),
          database(database),
          userData(userData),
          gameState(gameState),
          receiver(receiver) {}

    /// Loads the template, and passes copies of the arguments to the `Setup` of its `Body`.
    template <class Body, class... Args>
    void Open(const std::string& path, Args... args) const {
        Load<Body>(path, [... args = std::move(args)](Body& body) { body.Setup(args...); });
    }

    /// The same for a body that needs more than one call. A template without that body just shows.
    template <class Body>
    void Load(const std::string& path, std::function<void(Body&)> setUp, bool isOverlay = false) const {
        const auto onLoaded = [setUp = std::move(setUp)](const Handle<Node>& dialog) {
            if (const Handle<Body> body = dialog->GetComponent<Body>()) {
                setUp(*body);
            }
        };
        resourceLoader.LoadAndNewUI(path, this, onLoaded, {.isOverlay = isOverlay});
    }

    void CreateNoticeDialog(std::string title, std::string content, Action onClose = {}) const;
    void CreateFetalErrorDialog(std::string content, Action onConfirm = {}) const;
    void CreateTextCustomDialog(UITextCustom::Param param) const;
    void CreateConfirmDialog(UIConfirmDialog::Param param) const;
    /// Also takes the blocking screens away.
    void LoginErrorDialog(std::string error) const;
    void MessageDialog(std::string content) const;

    /// Says that the player lacks that currency, or shows `overrideContent` when given; its shop button runs
    /// `onShop` and closes the dialog without `onClose`.
    void CreateInsufficientCurrenyDialog(CurrencyType currencyType, Action onShop, Action onClose,
                                         std::string overrideContent = {}) const;

    const ResourceLoader& resourceLoader;
    const Database& database;
    UserData& userData;
    GameState& gameState;
    DelegateReceiver& receiver;
};

}  // namespace qf
