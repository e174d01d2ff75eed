/*
 * Builds a stage on which windows can open without a server: platform first, then the services and
 * their connections, then the tables, and last the sample account. The order matters, because each
 * part reads what the earlier ones set up.
 */
#include "tests/support/game_stage/game_stage.h"

#include "core/state/wiring.h"
#include "engine/base/run_state.h"
#include "platform/deployment/deployment.h"
#include "platform/desktop/desktop_sdks.h"
#include "services/build_info.h"
#include "services/collectors/activity_collector.h"
#include "tests/support/game_stage/sample_account.h"

namespace qf {
namespace {

/// Nothing listens there.
constexpr const char* NOWHERE = "http://127.0.0.1:1";

void SetUpPlatform() {
    Deployment deployment = Deployment::Load("config/deployment.yaml");
    // Redirected before Use, so that the deployment put in use already points at the dead address.
    deployment.PointAt(NOWHERE);
    Deployment::Use(deployment);
    desktop::DesktopSdks::Install(desktop::Session::Headless);
    Vusk::ActivityCollector::Setup(PluginInfo::Get().GameCodeName, BuildInfo::VERSION, "stage");
}

}  // namespace

GameStage::GameStage(Language language, StageOptions options)
    : Stage(std::move(options)), game(RunState<StageServices>()) {
    SetUpPlatform();
    ConnectMixer();
    ConnectSounds(game.resourceLoader);
    ConnectTexts(game.database, game.databaseLoader);
    WindowController::Setup(game.resourceLoader);
    // The database loader asks the user data for its language, so this is set before LoadData.
    game.userData.SetLanguage(language);

    bool loaded = false;
    ParallelLoader loader;
    game.databaseLoader.LoadData(loader.NewCallbackEmpty());
    game.characterConfig.Initialize(loader.NewCallbackEmpty());
    loader.Wait([&loaded] { loaded = true; });
    // The callback writes to a local variable, so the constructor must step the stage here until
    // it has run.
    StepUntil([&loaded] { return loaded; });

    Utility::Setup({.userData = &game.userData,
                    .resourceLoader = &game.resourceLoader,
                    .database = &game.database,
                    .dialogBuilder = &game.dialogBuilder,
                    .gameState = &game.gameState,
                    .isServerRel = [] { return true; },
                    .uiFactory = &game.uiFactory});
    // Cats and items are taken from the tables, which must be loaded by now.
    FillSampleAccount(game.userData, game.database);
    FillSampleProgress(game.gameState);
}

}  // namespace qf
