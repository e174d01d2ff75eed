/*
 * Starts the game and connects its long-lived services to one another. Initialize builds them in
 * dependency order; StartGame then opens the loading scene, whose tasks prepare the bundles, the
 * game data and the shop; OnStartUpLoaded goes on to log in or to open the login scene. A failed
 * load leads to a dialog that offers another try. Many callbacks capture this and look a service
 * up only when called, so they rely on the optional members having been filled by then.
 */
#include "app/game.h"

#include <memory>

#include "core/loading/entry_point.h"
#include "core/state/analytics.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "core/state/wiring.h"
#include "devtools/log/control_secret.h"
#include "devtools/log/log_controller.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "net/client/connecting.h"
#include "net/client/network_helper.h"
#include "notices/notice.h"
#include "platform/deployment/deployment.h"
#include "services/device/open_url.h"
#include "ui/game/scene_loading.h"

namespace qf {
namespace {

constexpr const char* SERVER_CHANNEL_KEY = "ServerChannel";

// Anything outside LOCAL (0) to RELEASE (3) becomes RELEASE: a stored 1 gives TRUNK, a stored 7
// gives RELEASE. Initialize uses the result to look up the login address.
Game::ServerChannel StoredServerChannel() {
    const int stored = Prefs::GetInt(SERVER_CHANNEL_KEY, Game::RELEASE);
    return stored >= Game::LOCAL && stored <= Game::RELEASE ? static_cast<Game::ServerChannel>(stored)
                                                            : Game::RELEASE;
}

}  // namespace

// Started in "Logo", for instance, the notice waits through "Loading" and appears once the next
// scene, such as "Login", has loaded. In any other scene it appears at once.
void Game::TellThatSavesFail() {
    // Over the windows, which the scene that is loading may still open.
    const auto tell = [this] {
        dialogBuilder->Load<UITextCustom>(
            DialogBuilder::Prefix + "TextCustomDialog",
            [](UITextCustom& dialog) {
                dialog.Setup(
                    {.Title = "notice", .Content = "save_failed", .Confirm = "confirm", .HideClose = true});
            },
            /*isOverlay=*/true);
    };
    // The logo and the loading scene each give way to a scene that would take an open dialog with it.
    const auto isPassing = [](const Handle<Scene>& scene) {
        return scene && (scene->Name() == "Logo" || scene->Name() == "Loading");
    };
    if (!isPassing(World::Current().ActiveScene())) {
        tell();
        return;
    }
    // Shared because the listener needs the subscription that Add returns only after the listener
    // has been built. Removing it keeps the notice from showing again at later scene changes.
    const auto waiting = std::make_shared<Subscription>();
    *waiting = World::Current().sceneLoaded.Add(
        this, [isPassing, tell, waiting](const Handle<Scene>& scene, LoadSceneMode /*mode*/) {
            if (scene && !isPassing(scene)) {
                World::Current().sceneLoaded.Remove(*waiting);
                tell();
            }
        });
}

// The order matters, because several of these steps dereference optionals that earlier ones fill,
// and doing so on an empty optional is undefined. The bundle comes before the resource loader, the
// network before the login controller, and the dialog builder before the shop and the two failure
// handlers, which open dialogs.
void Game::Initialize() {
    InitAddressableBundle();
    resourceLoader.emplace(characterConfig, *addressableBundle);
    Log::Info("Init resource loader");
    uiFactory.emplace(*resourceLoader, databaseLoader, userData);
    userData.SetLanguage(DatabaseLoader::DetectLanguage(userData.GetLanguage()));
    databaseLoader.LoadLocalizationFallback(userData.GetLanguage());
    WindowController::Setup(*resourceLoader);

    serverChannel = StoredServerChannel();
    const GameNetwork::EndPoint endpoint{Deployment::Current().addresses.login.at(serverChannel)};
    network.emplace(Handle<Component>(this), NewNetworkListener());
    // Comes before the login controller, which is given the same receiver and could otherwise add
    // its handlers first.
    SetupReceiver();
    loginController.emplace(*network, endpoint, serverChannel, network->GetReceiver());

    ConnectTexts(database, databaseLoader);
    SetupDevConsole();
    gameState.SubscribeOnIAPReady(this, [] { Log::Info("IAP Ready"); });
    gameState.SubscribeOnRemoveClientTutorial(this, NetworkHelper::SendTutorialClientComplete);
    dialogBuilder.emplace(*resourceLoader, database, userData, gameState, network->GetReceiver());
    shopIap.emplace(database, *dialogBuilder, network->GetReceiver(), iap);
    Prefs::OnSaveFailed(this, [this] { TellThatSavesFail(); });
    // Over the windows, as the policy dialog that may have asked for the page is.
    OpenUrlExtension::OnUnopened(this, [this](const std::string& url) {
        const UITextCustom::Param param{
            .Title = "link_not_opened", .Content = "link_not_opened_desc", .Confirm = "ok", .args = {url}};
        dialogBuilder->Load<UITextCustom>(
            DialogBuilder::Prefix + "TextCustomDialog",
            [param](UITextCustom& dialog) { dialog.Setup(param); },
            /*isOverlay=*/true);
    });

    // The log button: always on developers' servers, elsewhere as the hidden gesture left it.
    if (const Handle<Vusk::LogController> logWindow = Vusk::LogController::Instance()) {
        logWindow->DoEnabled(Prefs::GetInt(ControlSecret::LOG_CONTROLLER_STATUS, 0) > 0 ||
                             serverChannel <= TRUNK);
    }
    SetupTutorial();
    SetupTutorialEvent();
}

// Needs the network and the login controller to exist by the time the console uses these
// callbacks. The demo begins at tick 0 and 0:0, with an empty report.
void Game::SetupDevConsole() {
    devConsole.emplace(DevConsole::Param{
        .userData = userData,
        .databaseLoader = databaseLoader,
        .IsConnected = [this] { return network->IsConnecting(); },
        .LoginWithCurrentServer = [this] { loginController->LoginWithCurrentServer(); },
        .SetServerChannel = setServerChannel,
        .GoToDemoFirstHalf = [this] { GoToDemoFirstHalf(SimulationMode::Normal, 0, 0, 0, ""); },
    });
    // OnStartUpLoaded reads this flag back and passes it to News::Setup.
    DevConsole::SetEnable(true);
}

void Game::InitAddressableBundle() {
    // The time keeps any cache from serving an old entry point.
    const std::string url =
        fmt::format("{}/qen/bundle/{}.yaml?t={}", Deployment::Current().addresses.bundleData,
                    BundleEntryPoint::entryPoint.GetEntryPoint(), Time::LocalNow().Ticks());
    addressableBundle.emplace(url);
    Log::Info("setup addressable entrypoint at {}", url);
}

// Called while the network is being built, before the login controller exists. The callbacks
// therefore reach the controller through this, and those that use it must not run until Initialize
// has made it.
GameNetwork::GameEvent Game::NewNetworkListener() {
    // The returned action keeps only the pointer to code, which is enough because both callers
    // pass string literals.
    const auto showError = [this](const char* code) {
        return [this, code] { SetupError(code, "", CURRENT_USER, [this] { ClearUIState(); }); };
    };
    return {
        .OnClearGameState = [this] { gameState.ClearActiveFeature(); },
        .OnShowConnectingDialog = [] { Morle::Connecting::Create(); },
        .OnClearConnectingDialog = Morle::Connecting::CloseDelay,
        .OnShowErrorDialog = showError("connection_error"),
        .OnShowCloseDialog = showError("connection_lost"),
        .IsAlreadyLogin = [this] { return loginController->AlreadyLogin(); },
        .OnReconnect = [this] { loginController->LoginWithCurrentServer(); },
        .OnConnectionEstablished = {},
    };
}

void Game::SetupSoundSystem() {
    ConnectMixer();
}

void Game::StartGame() {
    SetupUtility(userData);
    gameTimer.emplace();
    headerController.emplace(userData, *gameTimer, *resourceLoader);

    // FadeDown below is the opposite of this, and OnStartUpLoaded asks the same question again to
    // choose the next step, so the two answers have to agree.
    noFadeupAfterInitGame = loginController->AlreadyLogin();
    const auto loadBundles = [this](Handle<Component>, Action done) { LoadBundles(std::move(done)); };
    // Reports done as soon as the set-up call returns. The shop's readiness is announced
    // separately through InvokeOnIAPReady, so this task does not wait for it.
    const auto setupIap = [this](Handle<Component>, const Action& done) {
        SetupIap(database, iapProvider, iap, [this] { gameState.InvokeOnIAPReady(); });
        done();
    };
    SceneLoading::LoadScene(
        {.Callback = [this] { OnStartUpLoaded(); }, .FadeUp = true, .FadeDown = !noFadeupAfterInitGame},
        LoadingTasks{LoadingTaskAction::New(loadBundles), LoadingTaskAction::New(setupIap)});
}

// Hands out addresses inside this Game, so the optionals must be filled first. As the player is a
// parameter, a state other than userData can be put in its place.
void Game::SetupUtility(UserData& player) {
    Utility::Setup({.userData = &player,
                    .resourceLoader = &*resourceLoader,
                    .database = &database,
                    .dialogBuilder = &*dialogBuilder,
                    .gameState = &gameState,
                    .remoteShopIap = &*shopIap,
                    .isServerRel = [this] { return IsServerRel(); },
                    .uiFactory = &*uiFactory});
}

void Game::LoadBundles(Action onLoaded) {
    Utility::SendActivity("load_bundle_begin");
    addressableBundle->Initialize([this, onLoaded](IAddressableBundle::Status status, Action retry) {
        if (status == IAddressableBundle::Status::FailedEntryPoint) {
            Log::Info("setup addressable failed : failed entrypoint");
        }
        // Every status but Ready ends here, a failed entry point included, and the loading task
        // stays open until a retry leads to Ready.
        if (status != IAddressableBundle::Status::Ready) {
            OfferRetry(std::move(retry));
            return;
        }
        Log::Info("setup addressable success");
        Utility::SendActivity("load_bundle_complete");
        LoadGameData(onLoaded);
    });
}

void Game::LoadGameData(Action onLoaded) {
    // When both loads fail, the player is asked once.
    const auto failed = std::make_shared<bool>(false);
    // Both loads get a copy of this function, and the shared flag makes the copies count as one. A
    // message such as "cats: not found" yields "cats", and one without ": " is shown whole.
    // Confirming calls LoadGameData again, which starts both loads anew with a fresh flag.
    const auto onFailure = [this, onLoaded, failed](const std::string& message) {
        Log::Warning("{}", message);
        if (!std::exchange(*failed, true)) {
            // Every message begins with the file's key.
            const std::string file = message.substr(0, message.find(": "));
            dialogBuilder->CreateTextCustomDialog({.Title = "game_data_failed",
                                                   .Content = "game_data_file_failed",
                                                   .Confirm = "error_try_again",
                                                   .HideClose = true,
                                                   .OnConfirm = [this, onLoaded] { LoadGameData(onLoaded); },
                                                   .args = {file}});
        }
    };

    ParallelLoader loader;
    Log::Info("load database");
    // FindClientTutorials reads the database, so it is attached to this load's completion instead
    // of being called here.
    databaseLoader.LoadData(loader.NewCallbackProxy([this] { FindClientTutorials(); }), onFailure);
    characterConfig.Initialize(loader.NewCallbackEmpty(), onFailure);
    // Takes no callback from the loader, so onLoaded does not depend on it.
    ConnectSounds(*resourceLoader);
    loader.Wait(std::move(onLoaded));
}

void Game::OfferRetry(Action retry) {
    dialogBuilder->CreateTextCustomDialog({.Title = "failed-request-entrypoint",
                                           .Content = "cant-assign-entrypoint",
                                           .Confirm = "error_try_again",
                                           .HideClose = true,
                                           .OnConfirm = std::move(retry)});
}

void Game::FindClientTutorials() {
    Log::Info("database loaded");
    std::vector<std::string> ids;
    for (const Database::Tutorial& tutorial : database.GetTutorials()) {
        if (tutorial.Condition == "client_tutorial") {
            ids.push_back(tutorial.Id);
        }
    }
    gameState.SetClientTutorials(ids);
}

void Game::OnStartUpLoaded() {
    News::Setup(serverChannel, DevConsole::IsEnable());
    if (loginController->AlreadyLogin()) {
        loginController->LoginWithCurrentUser();
    } else {
        LoadSceneLogin();
    }
}

// Delete is ignored while text is being typed, where it is an editing key. IsServerRel is true
// from BETA on, which leaves LOCAL and TRUNK.
void Game::Update() {
    // The preferences hold a guest's only credentials, so this key is for developers' servers alone.
    if (Input::WentDown(Key::Delete) && !IsServerRel() && !Input::TypingArea()) {
        Log::Info("clear all playerprefs!!");
        ClearAllData();
    }
}

void Game::OnQuit() {
    // The network is still empty if the game quits before Initialize has built it.
    if (network) {
        network->CleanupConnector();
    }
}

void Game::setServerChannel(int channel) {
    // Stored as given; StoredServerChannel replaces a number out of range when it is read at the
    // next start.
    Prefs::SetInt(SERVER_CHANNEL_KEY, channel);
}

void Game::ClearAllData() {
    // The stored server channel goes as well, so the next start falls back to RELEASE.
    Prefs::DeleteAll();
    World::Current().RequestQuit();
}

}  // namespace qf
