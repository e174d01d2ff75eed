// Each bundle that the server serves is taken away in turn, as if it could not be downloaded, and a new
// guest walks the places a player reaches: every one of them still offers a way on, such as a back button,
// a close button or a "Try again", and no loading screen or spinner stays. Started again, the game resumes a
// lesson of the tutorial, whose talk brings pictures of its own; a bundle without which the game cannot start
// shows the start-up's own dialog instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundles/bundles.h"
#include "engine/host/content_folder.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/lobby_journey.h"
#include "tests/support/journey/journey.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {
namespace {

/// Game time in which a place must show its way on.
constexpr float SETTLE_SECONDS = 20;
/// Game time in which a half surely ends, goal celebrations included.
constexpr float HALF_SECONDS = 300;
/// Spinners that stand for a load under way.
constexpr std::string_view SPINNERS[] = {"Spinner", "Shop/Loading", "Gacha/Loading"};

/// The names of the bundles that the server serves, from the files of the content folder.
std::vector<std::string> ServedBundles() {
    std::vector<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(ContentFolder() / "remote" / Bundles::PLATFORM_FOLDER)) {
        const std::string filename = file.path().filename().string();
        if (file.path().extension() == ".zip") {
            names.push_back(filename.substr(0, filename.rfind('-')));
        }
    }
    std::ranges::sort(names);
    return names;
}

class BundleSweep : public testing::TestWithParam<std::string> {
protected:
    void AllowTheMissingBundle() {
        journey->log.Allow("could not be downloaded");
        journey->log.Allow("is unavailable until its bundle can be downloaded");
    }

    /// Whether nothing shows that a load is still under way.
    bool Settled() {
        if (journey->Find("SceneFadeUp") || journey->Find("SceneFadeDown") ||
            journey->Shows(LocalizedTextCenter::GetText("now_loading"))) {
            return false;
        }
        return std::ranges::none_of(
            SPINNERS, [this](std::string_view spinner) { return static_cast<bool>(journey->Find(spinner)); });
    }

    /// Waits until `arrival` shows and the place has settled, with `wayOn` within a touch; fails the place
    /// otherwise, and keeps its picture.
    void Reach(std::string_view place, std::string_view arrival, std::string_view wayOn) {
        journey->StepUntil([&] { return journey->Find(arrival) && Settled() && journey->CanTouch(wayOn); },
                           SETTLE_SECONDS);
        journey->StepSeconds(1);
        journey->Picture(place);
    }

    /// Opens a window from the lobby's menu and leaves it by its header's back button.
    void Visit(std::string_view place, std::string_view button, std::string_view arrival,
               std::string_view back = "HeaderBackBtn") {
        SCOPED_TRACE(place);
        journey->Click(button);
        Reach(place, arrival, back);
        journey->Click(back);
        Reach(fmt::format("{} left", place), "MainMenu", "MainMenu/SinglePlayer");
    }

    void WaitForKickOff() {
        journey->StepUntil(
            [] {
                const auto match = World::Current().FindComponent<MatchController>();
                return match && match->GetState() == MatchController::GameState::PLAYING;
            },
            60);
    }

    /// A match whose loading asks to try again is a way on too; the bundle comes back to play it through.
    void PlayTheFirstStage() {
        SCOPED_TRACE("story stage");
        journey->Click("MainMenu/SinglePlayer");
        Reach("story map", "Singleplayer", "KickOff");
        journey->Click("KickOff");
        Reach("kick-off", "SetupTeam", "BtnStartMatch");
        journey->Click("BtnStartMatch");
        journey->StepUntil(
            [this] {
                const auto match = World::Current().FindComponent<MatchController>();
                return (match && match->GetState() == MatchController::GameState::PLAYING) ||
                       journey->CanTouch("TextCustomDialog/Confirm");
            },
            60);
        if (journey->Find("TextCustomDialog/Confirm")) {
            journey->Picture("match asks to try again");
            journey.RestoreBundles();
            journey->Click("TextCustomDialog/Confirm");
            WaitForKickOff();
            journey.WithdrawBundle(GetParam());
        }
        journey->Picture("first half");
        journey->WaitFor<SceneSimulation>()->Skip();
        journey->WaitFor("MatchReport/Continue", HALF_SECONDS);
        journey->Picture("half-time");
        journey->Click("MatchReport/Continue");
        WaitForKickOff();
        journey->WaitFor<SceneSimulation>()->Skip();
        journey->WaitFor("GetRewardTemplate/Collect", HALF_SECONDS);
        journey->Picture("reward");
        journey->Click("GetRewardTemplate/Collect");
        journey->Click("MatchReport/Continue");
        Reach("next stage", "Singleplayer", "HeaderBackBtn");
        journey->Click("HeaderBackBtn");
        Reach("back from the story", "MainMenu", "MainMenu/SinglePlayer");
    }

    Journey journey{{.ownBundles = true}};
};

TEST_P(BundleSweep, EveryPlaceHasAWayOnWithoutIt) {
    journey.Start();
    AllowTheMissingBundle();
    journey.BecomeNewGuest();
    journey.WithdrawBundle(GetParam());

    WaitForTheHouse(journey, SETTLE_SECONDS);
    Reach("lobby", "MainMenu", "MainMenu/EditRoom");
    Visit("team", "MainMenu/TeamPreset", "SetupTeam");
    Visit("cats", "MainMenu/Cat", "CatInventory");
    WaitForTheHouse(journey, SETTLE_SECONDS);
    Visit("shop", "MainMenu/Shop", "Shop");
    Visit("gacha", "MainMenu/Gacha", "Gacha");
    Visit("furniture", "MainMenu/EditRoom", "FurnitureInventory");
    Visit("room cats", "MainMenu/SelectCatBtn", "SelectCatInHouseWindow");
    {
        SCOPED_TRACE("photo");
        journey->Click("MainMenu/Capture");
        journey->StepUntil(
            [this] { return journey->Find("Header") && journey->CanTouch("MainMenu/Capture"); },
            SETTLE_SECONDS);
        Reach("after the photo", "MainMenu", "MainMenu/SinglePlayer");
    }
    {
        // The offers, and the pop-up of one of them, draw their art from bundles of their own.
        SCOPED_TRACE("offers");
        journey->Click("MainMenu/Promotion");
        Reach("offers", "promotion_8/Art", "HeaderBackBtn");
        journey->Click("promotion_8/Art");
        Reach("offer", "PromotionWindow", "PromotionWindow/CloseButton");
        journey->Click("PromotionWindow/CloseButton");
        Reach("offer closed", "Promotion", "HeaderBackBtn");
        journey->Click("HeaderBackBtn");
        Reach("offers left", "MainMenu", "MainMenu/SinglePlayer");
    }
    Visit("missions", "MainMenu/Mission", "Mission");
    Visit("settings", "HeaderSettingBtn", "Setting", "Setting/CloseButton");
    PlayTheFirstStage();
    ClearTheStagesBeforeTheArena(journey);
    {
        // The first visit asks for a defence team, and the arena opens once it is saved.
        SCOPED_TRACE("arena");
        journey->Click("MainMenu/MultiPlayer");
        Reach("arena team", "SetupTeam", "Cat_1");
        journey->DragOnto("Cat_1", "Cat_2");
        Reach("arena", "Arena/Opponents/Content/OpponentListItem(Clone)", "HeaderBackBtn");
        journey->Click("HeaderBackBtn");
        Reach("arena left", "MainMenu", "MainMenu/SinglePlayer");
    }

    // Started again without it, at the lesson that follows the demo match: its talk over the clubhouse,
    // and the team button that it points at. Or the start-up's own dialog, for data the game cannot start
    // without.
    journey.Command("tutorial beginning_1_1 0");
    journey.Start();
    AllowTheMissingBundle();
    journey->log.Allow("file not found");
    const auto failedToStart = [this] {
        return journey->CanTouch("TextCustomDialog/Confirm") &&
               journey->Shows(LocalizedTextCenter::GetText("game_data_failed"));
    };
    journey->StepUntil([&] { return journey->CanTouch("NovelRunner/NextNovel") || failedToStart(); }, 60);
    journey->StepSeconds(1);
    journey->Picture("restarted");
    if (failedToStart()) {
        return;
    }
    SCOPED_TRACE("lesson");
    journey->StepUntil(
        [this] {
            if (journey->CanTouch("NovelRunner/NextNovel")) {
                journey->Click("NovelRunner/NextNovel");
            }
            const auto armed = World::Current().FindComponent<TutorialStep::ForceClickEventHandle>();
            return armed && armed->GetNode().name == "TeamPreset" &&
                   journey->CanTouch(armed->GetNode().Path());
        },
        SETTLE_SECONDS);
    journey->StepSeconds(1);
    journey->Picture("lesson");
}

INSTANTIATE_TEST_SUITE_P(Without, BundleSweep, testing::ValuesIn(ServedBundles()), [](const auto& run) {
    std::string name = run.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace qf
