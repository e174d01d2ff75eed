/// A stage with the game's services and a sample account, for testing a window without the server.
#pragma once

#include "characters/config/character_config.h"
#include "core/state/game_state.h"
#include "core/state/game_timer.h"
#include "core/state/services.h"
#include "core/state/ui_factory.h"
#include "core/state/window_controller.h"
#include "data/loading/database_loader.h"
#include "net/client/delegate_receiver.h"
#include "tests/support/stage.h"
#include "ui/game/dialog_builder.h"

namespace qf {

struct StageServices {
    struct LocalBundles : IAddressableBundle {
        bool IsReady() const override { return true; }
    };

    UserData userData;
    GameState gameState;
    GameTimer gameTimer;
    /// Invoke its events to play the server's part; requests go nowhere.
    DelegateReceiver receiver;
    Database database;
    DatabaseLoader databaseLoader{database, [this] { return userData.GetLanguage(); }};
    CharacterConfig characterConfig;
    LocalBundles bundles;
    ResourceLoader resourceLoader{characterConfig, bundles};
    UIFactory uiFactory{resourceLoader, databaseLoader, userData};
    DialogBuilder dialogBuilder{resourceLoader, database, userData, gameState, receiver};
};

class GameStage : public Stage {
public:
    explicit GameStage(Language language = Language::en, StageOptions options = {});

    /// Opens the window "Prefabs/" + `path` as the game does, and waits for it.
    template <class T>
    Handle<T> Open(const std::string& path) {
        Handle<T> window;
        WindowController::CreateUI<T>(path, Owner::Forever(),
                                      [&window](Handle<T> opened) { window = opened; });
        StepUntil([&window] { return static_cast<bool>(window); });
        return window;
    }

    /// They outlive every node, and `Utility` points at them.
    StageServices& game;
};

}  // namespace qf
