/// A player who meets the tutorial as it comes: presses only what it leaves open, and plays on alone only
/// where it shows nothing.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/state/game_state.h"
#include "core/state/services.h"
#include "data/store/current_data.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "house/cat_house.h"
#include "house/dragging.h"
#include "lobby/scene_lobby.h"
#include "match/play/match_controller.h"
#include "match/scene/scene_simulation.h"
#include "tests/journeys/tutorial_talk_check.h"
#include "tests/support/journey/journey.h"
#include "tests/support/screen_search.h"
#include "tutorial/overlay/change_sorting_layer.h"
#include "tutorial/runner/tutorial_runner.h"
#include "tutorial/steps/wait_handles.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

/// Game time within which every step of the tutorial moves on, a whole half included.
inline constexpr float STEP_SECONDS = 400;
inline constexpr float PRESS_PAUSE_SECONDS = 0.2F;
/// How long the tutorial shows nothing before the player plays on by themselves.
inline constexpr float IDLE_SECONDS = 3;
inline constexpr float SETTLE_SECONDS = 0.5F;

inline const std::vector<std::string> NEXT_LINE{"NovelScreen/NextNovel", "NovelRunner/NextNovel"};
/// What the game asks of a player whom the tutorial leaves to play on their own.
inline const std::vector<std::string> PLAY_ON{"DetailDialog/CloseButton", "GetRewardTemplate/Collect",
                                              "MatchReport/Continue", "MatchSuggest/Continue",
                                              "RewardPopup/Collect"};

inline const char* LanguageButton(Language language) {
    switch (language) {
        case Language::th:
            return "Thai";
        case Language::ja:
            return "Japanese";
        default:
            return "English";
    }
}

class TutorialJourney : public testing::Test {
protected:
    /// The runner that the server leads.
    Handle<TutorialRunner> MainRunner() const {
        const Handle<Node> node = World::Current().Find("TutorialRunner(Clone)");
        return node ? node->GetComponent<TutorialRunner>() : nullptr;
    }

    TutorialRunner::Step CurrentStep() const {
        const Handle<TutorialRunner> runner = MainRunner();
        return runner ? runner->GetCurrentStep() : TutorialRunner::Step{};
    }

    std::string CurrentType() {
        const TutorialRunner::Step step = CurrentStep();
        if (step.Id == TutorialRunner::Step{}.Id) {
            return {};
        }
        const table::Tutorial* tutorial = Utility::CurrentDatabase().GetTutorialEntries().Find(step.Id);
        if (tutorial == nullptr) {
            return {};
        }
        const auto& actions = tutorial->Action;
        return step.CurrentStep < actions.size() ? actions[step.CurrentStep].Type : std::string();
    }

    bool OverlayShown() {
        return journey->Find("Block(Clone)") || journey->Find("DialogWithPointer(Clone)") ||
               journey->Find("Image(Clone)");
    }

    /// One press of what the tutorial leaves open; false when it leaves nothing to press.
    bool PressWhatTheTutorialLeavesOpen() {
        // A rare cat of the free draw asks to be tapped away, over the lesson that follows.
        if (journey->CanTouch("Cutin(Clone)")) {
            Remember("cut-in");
            journey->Click("Cutin(Clone)");
            return true;
        }
        for (const std::string& next : NEXT_LINE) {
            if (journey->CanTouch(next)) {
                Remember("talk");
                ExpectTheTalkClearOfItsControl();
                journey->Click(next);
                return true;
            }
        }
        if (const Handle<TutorialStep::ForceClickEventHandle> armed =
                World::Current().FindComponent<TutorialStep::ForceClickEventHandle>()) {
            Remember("click");
            ExpectTheTalkClearOfItsControl();
            // What the tutorial points at is in view by then, not hidden or faded out.
            if (armed) {
                EXPECT_TRUE(journey->CanTouch(armed->GetNode().Path()))
                    << armed->GetNode().Path() << " at " << CurrentStep().Id << " "
                    << CurrentStep().CurrentStep;
            }
            journey->Click(armed->GetNode());
            return true;
        }
        if (journey->CanTouch("Image(Clone)")) {
            Remember("picture");
            journey->Click("Image(Clone)");
            return true;
        }
        // The player watches the ten cats of the free draw come before leaving them.
        if (journey->Find("GachaResult") && journey->FindAll("GachaResult/Slot(Clone)").size() < 10) {
            return false;
        }
        if (OverlayShown() && journey->CanTouch("HeaderBackBtn")) {
            Remember("back");
            journey->Click("HeaderBackBtn");
            return true;
        }
        return false;
    }

    /// A control that a talk points at is drawn above the talk: neither covers the other. Nor does the talk
    /// cover what else it speaks of.
    void ExpectTheTalkClearOfItsControl() {
        const std::string where = fmt::format("{} {}", CurrentStep().Id, CurrentStep().CurrentStep);
        const Handle<Node> lift = World::Current().Find("ChangeSortingLayer");
        const Handle<ChangeSortingLayer> layer = lift ? lift->GetComponent<ChangeSortingLayer>() : nullptr;
        if (layer && layer->Target()) {
            talks.ExpectClearOf(layer->Target()->name, ScreenBounds(*layer->Target()), where);
        }
        talks.ExpectClearOfItsSubject(where);
        // The piece being placed, between its buttons.
        const Handle<SceneLobby> lobby = World::Current().FindComponent<SceneLobby>();
        const Handle<CatHouse> house = lobby ? lobby->GetCatHouse() : nullptr;
        if (house && house->GetDragging()->draggingObject &&
            TalkCheck::Says(Vusk::Localization::LocalizedTextCenter::GetText("cat_room_message_10"))) {
            const Vec2 piece = OnScreen(house->GetDragging()->draggingObject->Position());
            talks.ExpectClearOf("the piece", {piece - 8.0F, Vec2(16)}, where);
        }
    }

    /// The keys of the talks of the new player's road that speak of something on the screen: not those of
    /// the lessons that a screen shows by itself.
    static std::set<std::string> RoadTalksThatSpeakOfSomething() {
        std::set<std::string> screens;
        for (const table::Tutorial& tutorial : Utility::CurrentDatabase().GetTutorials()) {
            for (const table::TutorialAction& action : tutorial.Action) {
                if (tutorial.Condition == "client_tutorial") {
                    screens.insert(action.Message);
                }
            }
        }
        std::set<std::string> keys;
        for (const auto& [key, subject] : LobbyTalkSubjects()) {
            if (!screens.contains(key)) {
                keys.insert(key);
            }
        }
        return keys;
    }

    /// Whether the control can be touched, and still can once what is on its way has come.
    bool StillTouchable(const std::string& path) {
        if (!journey->CanTouch(path)) {
            return false;
        }
        journey->StepSeconds(SETTLE_SECONDS);
        return journey->CanTouch(path);
    }

    /// What a player does where the tutorial shows nothing: plays the match to its end, and the story
    /// stages that the tutorial waits for.
    bool PlayOn() {
        if (OverlayShown()) {
            return false;
        }
        for (const std::string& path : PLAY_ON) {
            if (StillTouchable(path)) {
                journey->Click(path);
                return true;
            }
        }
        const std::string type = CurrentType();
        if (type.starts_with("tutorial_stage_condition_")) {
            for (const char* path : {"MainMenu/SinglePlayer", "Singleplayer/KickOff",
                                     "SetupTeam/BtnStartMatch", "HeaderBackBtn"}) {
                if (StillTouchable(path)) {
                    journey->Click(path);
                    return true;
                }
            }
        }
        // Nothing leads the player out of the room's cats when they are chosen.
        if (type == "tutorial_edit_cat" && journey->Find("SelectCatInHouseWindow") &&
            StillTouchable("HeaderBackBtn")) {
            journey->Click("HeaderBackBtn");
            return true;
        }
        if (type == "tutorial_edit_room_2") {
            if (journey->CanTouch("FurnitureOverlay/Accept")) {
                journey->Click("FurnitureOverlay/Accept");
                return true;
            }
            return DragThePieceToAFreePlace();
        }
        return false;
    }

    static Vec2 OnScreen(Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }

    /// The lesson's second piece lands where another stands: the player drags it to the first free place
    /// from the middle of the room outwards.
    bool DragThePieceToAFreePlace() {
        const Handle<SceneLobby> lobby = World::Current().FindComponent<SceneLobby>();
        const Handle<CatHouse> house = lobby ? lobby->GetCatHouse() : nullptr;
        if (!house || !house->GetDragging()->draggingObject) {
            return false;
        }
        const FurnitureData& piece = *Utility::CurrentDatabase().GetFurnitureDataByItemId(10016);
        for (int ring = 0; ring < 8; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (int dy = -ring; dy <= ring; ++dy) {
                    const int x = 10 + dx;
                    const int y = 8 + dy;
                    if (std::max(std::abs(dx), std::abs(dy)) != ring || x < 0 || y < 0 ||
                        !house->GetRoom()->CanPlaceFurniture(piece.Type, x, y, FurnitureFace::FRONT,
                                                             piece.Size, FurnitureRoom::EMPTY_ID)) {
                        continue;
                    }
                    const Vec3 to = house->GetRoomModel()->groundParent->TransformPoint(
                        {static_cast<float>(x) + static_cast<float>(piece.Size.at(0)) / 2, 0,
                         -static_cast<float>(y) - static_cast<float>(piece.Size.at(1)) / 2 - 0.5F});
                    journey->DragBetween(OnScreen(house->GetDragging()->draggingObject->Position()),
                                         OnScreen(to));
                    return true;
                }
            }
        }
        return false;
    }

    /// A picture the first time a step of the tutorial asks for something.
    void Remember(std::string_view what) {
        const TutorialRunner::Step step = CurrentStep();
        const std::string name = fmt::format("{}-{}-{}", step.Id, step.CurrentStep, what);
        journey->StepSeconds(SETTLE_SECONDS);
        journey->Picture(fmt::format("{}-{}", name, ++presses[name]));
    }

    /// A picture of a control that the tutorial lights up for a while, with nothing to press.
    void RememberATimedHighlight() {
        const TutorialRunner::Step step = CurrentStep();
        if (World::Current().FindComponent<TutorialStep::TimerCounter>() &&
            !presses.contains(fmt::format("{}-{}-highlight", step.Id, step.CurrentStep))) {
            Remember("highlight");
        }
    }

    /// Plays until `done`; fails when a step of the tutorial stays where it is too long.
    void PlayUntil(const std::function<bool()>& done) {
        TutorialRunner::Step last = CurrentStep();
        float still = 0;
        float idle = 0;
        while (!done()) {
            const TutorialRunner::Step now = CurrentStep();
            if (now.Id != last.Id || now.CurrentStep != last.CurrentStep) {
                last = now;
                still = 0;
                trace.push_back(fmt::format("{} {} {}", now.Id, now.CurrentStep, CurrentType()));
            }
            RememberATimedHighlight();
            if (PressWhatTheTutorialLeavesOpen() || (idle >= IDLE_SECONDS && PlayOn())) {
                // What the press opens or starts comes to rest before the next look.
                journey->StepSeconds(SETTLE_SECONDS);
                idle = 0;
                still = 0;
            } else {
                journey->StepSeconds(PRESS_PAUSE_SECONDS);
                still += PRESS_PAUSE_SECONDS;
                idle += PRESS_PAUSE_SECONDS;
            }
            if (still > STEP_SECONDS) {
                journey->Picture("stuck");
                FAIL() << "stuck at " << last.Id << " " << last.CurrentStep << " (" << CurrentType()
                       << ") after " << testing::PrintToString(trace);
            }
        }
    }

    /// From a new install to the first match, as a new guest speaking `language`.
    void StartAsNewGuest(Language language) {
        journey.Start();
        journey->Click(fmt::format("SelectLanguage/{}", LanguageButton(language)));
        journey->Click("PolicyDialog/Confirm");
        journey->Click("LoginSelection/OtherWay");
        journey->Click("OtherWayLogin/CreateGuestId");
        journey->Click("CreateGuestId/StartGame");
        journey->WaitFor<SceneSimulation>();
    }

    bool TutorialDone() {
        const Handle<TutorialRunner> runner = MainRunner();
        return CurrentType() == "tutorial_arena" && journey->Find("Arena") && !OverlayShown() && runner &&
               !runner->LessonWaiting() && !journey->CanTouch("NovelScreen/NextNovel") &&
               Utility::CurrentGameState().IsActiveFeature(ActiveFeature::ARENA);
    }

    Journey journey{Journey::Options{.tutorial = true}};
    std::map<std::string, int> presses;
    TalkCheck talks{journey};
    /// The steps in the order they came.
    std::vector<std::string> trace;
};

}  // namespace qf
