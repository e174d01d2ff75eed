// The tutorial: the runner of the server's steps, the runner of the client's own tutorials, and the scene
// that a new player starts in.
#include "app/game.h"
#include "match/demo/demo_simulation_const.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

constexpr uint32_t DEMO_JOIN_TICK = 4000;
constexpr uint32_t DEMO_JOIN_SCORE_1 = 3;
constexpr uint32_t DEMO_JOIN_SCORE_2 = 2;

// The result may be null, so both setup methods test it and return before they touch the runner.
Handle<TutorialRunner> NewRunner() {
    const Handle<Node> node = Instantiate(TutorialRunner::TemplateKey);
    return node ? node->GetComponent<TutorialRunner>() : nullptr;
}

}  // namespace

// This runner reports a finished action straight to the server, which answers with the next step
// through OnRecvTutorial. If no runner can be made, tutorialRunner stays null and the steps
// received later are ignored.
void Game::SetupTutorial() {
    tutorialRunner = NewRunner();
    if (!tutorialRunner) {
        return;
    }
    tutorialRunner->SetupTutorialRunner({.database = &database,
                                         .resourceLoader = &*resourceLoader,
                                         .onActionComplete = NetworkHelper::SendTutorialComplete,
                                         .dontCreateNovel = false});
}

// Sets up a loop that stays in the client: simulateTutorial gives a step to the runner through
// OnUpdateTutorial, and the runner's onActionComplete calls back into simulateTutorial. That
// object is therefore emplaced before the runner is set up, as the callback dereferences it.
void Game::SetupTutorialEvent() {
    tutorialEventRunner = NewRunner();
    if (!tutorialEventRunner) {
        return;
    }
    tutorialEventRunner->GetNode().name = "TutorialEvent";
    simulateTutorial.emplace(SimulateTutorial::Param{
        .IgnoreNextTutorial = true,
        .TutorialEntries = [this]() -> const SimulateTutorial::Entries& {
            // The lambda spells out its reference return type because a deduced one would be a
            // value, and would copy the entries at each call.
            return database.GetTutorialEntries();
        },
        .Tutorials = [this]() -> const std::vector<Database::Tutorial>& { return database.GetTutorials(); },
        .OnUpdateTutorial =
            [runner = tutorialEventRunner](const std::string& id, uint32_t step) {
                // The handle is captured by value and tested at each call, since the callback may
                // run after the runner's node is gone.
                if (runner) {
                    runner->RunTutorial(id, step);
                }
            },
        .OnTutorialComplete = [this](const std::string& id) { gameState.RemoveClientTutorial(id); },
    });
    tutorialEventRunner->SetupTutorialRunner(
        {.database = &database,
         .resourceLoader = &*resourceLoader,
         .onActionComplete = Guard([this] { simulateTutorial->TutorialComplete(); }),
         .dontCreateNovel = true});
}

void Game::OnRecvTutorial(const std::string& id, uint32_t step) {
    if (tutorialRunner) {
        tutorialRunner->RunTutorial(id, step);
    }
}

void Game::OnRecvClientTutorial(const std::vector<std::string>& ids) {
    gameState.RemoveCompleteTutorials(ids);
}

void Game::OnRecvUnlockedMap(const std::vector<std::string>& unlockedMap) {
    gameState.SetUnlockedMap(unlockedMap);
}

void Game::OnRecvEnableFeature(uint32_t value) {
    gameState.SetActiveFeature(static_cast<ActiveFeature>(value), true);
}

void Game::OnRecvDisableFeature(uint32_t value) {
    gameState.SetActiveFeature(static_cast<ActiveFeature>(value), false);
}

void Game::GoToTutorialCurrentScene() {
    // The null test comes first, as the rest of the condition reads the runner. A player on any
    // tutorial but the starting one goes to the lobby.
    if (!tutorialRunner || tutorialRunner->GetCurrentStep().Id != TutorialRunner::StartTutorialId) {
        GotoSceneLobby(SceneLobby::OpenedUI::MAIN);
        return;
    }
    const std::string id = TutorialRunner::StartTutorialId;
    const Database::Tutorial* tutorial = database.GetTutorialEntries().Find(id);
    if (tutorial == nullptr) {
        // The pointer is not tested again below, so this relies on Fail not returning.
        Fail("Not found tutorial id: {}", id);
    }
    const uint32_t step = tutorialRunner->GetCurrentStep().CurrentStep;
    // A step beyond the last action gives an empty type instead of a read past the end. With 5
    // actions, step 5 gives "", which falls through to the first half below.
    const std::string type = step < tutorial->Action.size() ? tutorial->Action[step].Type : "";
    if (type == "play_match_halftime") {
        GoToDemoHalftime();
    } else if (type == "play_match_secondhalf") {
        GoToDemoSecondHalf();
    } else {
        GoToDemoFirstHalf(SimulationMode::Demo, DEMO_JOIN_TICK, DEMO_JOIN_SCORE_1, DEMO_JOIN_SCORE_2,
                          DemoSimulationConst::GetDemoMatchReport());
    }
}

// Either runner may be null if its setup gave up early. The handles themselves are kept.
void Game::CleanupTutorials() {
    for (const Handle<TutorialRunner>& runner : {tutorialRunner, tutorialEventRunner}) {
        if (runner) {
            runner->Cleanup();
        }
    }
}

}  // namespace qf
