/*
 * Plays the logos one after another and then builds the objects that last for the whole run.
 * SceneLogo creates the logo view and waits for its end event, on which it hands over to the
 * GameInitialize on its own node. That one sets up logging and collectors, creates the game, and
 * starts it once the platform setup calls back.
 */
#include "app/scene_logo.h"

#include <string>

#include "app/game.h"
#include "core/loading/scene_fade.h"
#include "core/state/analytics.h"
#include "devtools/log/log_manager.h"
#include "engine/canvas/image.h"
#include "platform/deployment/deployment.h"
#include "services/build_info.h"
#include "services/collectors/activity_collector.h"
#include "services/collectors/exception_collector.h"
#include "services/device/helper.h"
#include "services/start_up.h"

namespace qf {
namespace {

void SetUpCollectors() {
    const PluginInfo& plugins = PluginInfo::Get();
    const std::string clientId = Vusk::Helper::GetClientID();
    // The game id is kept as text, and std::stoi throws if it does not begin with a number.
    Vusk::ExceptionCollector::Setup(std::stoi(plugins.HARVOGameID), BuildInfo::VERSION,
                                    Deployment::Current().keys.exceptionCollectorAccessKey, clientId);
    Vusk::ActivityCollector::Setup(plugins.GameCodeName, BuildInfo::VERSION, clientId);
}

}  // namespace

QF_COMPONENT(UILogo);
QF_COMPONENT(GameInitialize);
QF_COMPONENT(SceneLogo);

void UILogo::OnCreated() {
    for (const Handle<Image>& image : logo) {
        image->SetActive(false);
    }
}

// The callback is registered under this component, which is the key that Cleanup removes it by.
void UILogo::Setup(Action callback) {
    OnShowEnd.Add(this, std::move(callback));
    StartRoutine(Run());
}

Routine UILogo::Run() {
    // With no logos the end still comes after a pause of one second. Otherwise each logo takes
    // about 0.5 + 1 + 0.5 = 2 seconds, so three take about six.
    if (logo.empty()) {
        co_await Seconds(Delay);
    }
    for (const Handle<Image>& image : logo) {
        image->SetActive(true);
        co_await Utility::FadeUpImage(image, FadeTime);
        co_await Seconds(Delay);
        co_await Utility::FadeDownImage(image, FadeTime);
        image->SetActive(false);
    }
    OnShowEnd.Invoke();
}

void GameInitialize::InitializeGame() {
    Vusk::LogManager::DoEnabled();
    Vusk::Helper::AdjustFrameRate();
    SetUpCollectors();
    Utility::SendActivity("first_open");

    const Handle<Node> controller = Node::Create("GameController");
    // The controller and the systems below must outlive the logo scene, so each is made
    // persistent.
    controller->MakePersistent();
    const Handle<Game> game = controller->AddComponent<Game>();
    for (const Template<>& system : templateSystemList) {
        system.Instantiate()->MakePersistent();
    }

    // The game is initialized, given its sound and started inside the callback, so none of this
    // happens until the setup is done. The lambda keeps its own copy of the handle, as the local
    // one is gone by then.
    StartRoutine(Vusk::VuskSetup([game] {
        Vusk::AdjustSetup();
        game->Initialize();
        game->SetupSoundSystem();
        game->StartGame();
    }));
}

void SceneLogo::OnCreated() {
    logo = Instantiate("Prefabs/Logo")->GetComponent<UILogo>();
    logo->Setup(Guard([this] { OnShowEnd(); }));
}

void SceneLogo::OnShowEnd() {
    logo->Cleanup();
    // A scene without this component simply ends after the logos.
    if (const auto initialize = GetComponent<GameInitialize>()) {
        initialize->InitializeGame();
    }
}

}  // namespace qf
