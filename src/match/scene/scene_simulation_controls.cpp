// What the player can do during a half: speed, pause, items, settings and a change of plan.
#include <fmt/ranges.h>

#include <numeric>

#include "core/state/lookups.h"
#include "core/state/window_controller.h"
#include "engine/audio/audio_source.h"
#include "lobby/settings/setting_window.h"
#include "lobby/team/setup_team.h"
#include "match/cameras/camera_switch.h"
#include "match/hud/item_display.h"
#include "match/scene/banner.h"
#include "match/scene/scene_simulation.h"
#include "match/widgets/use_item_notice.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {
namespace {

using Qen::Const::MAX_GAME_SPEED;

// Carries the player's input during a half to the match controller: speed, pause, items and a new
// plan. The settings and team windows pause the match when they are asked for or set up; closing
// the settings or applying a plan resumes it. A plan comes from the window as slots, `ApplyPlan`
// turns them into ids, and `ChangePlan` checks and reorders before it hands the team over.
// `requestEndGame` is shared with the end of the half: once it is set, pausing and resuming do
// nothing and a give-up is refused.
std::vector<uint32_t> DefaultOrder() {
    std::vector<uint32_t> order(Qen::Const::MAX_PLAYER);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

/// Says in a warning what is wrong.
bool IsKnownPlan(const Database& database, uint32_t formation, const std::vector<uint32_t>& instructions) {
    // Both checks run before `ChangePlan` touches the team, so a plan with an unknown id leaves
    // everything as it was. An empty list of instructions passes.
    if (!database.GetFormationDict().Contains(formation)) {
        Log::Warning("Not found formation id: {}. Please try again.", formation);
        return false;
    }
    for (const uint32_t id : instructions) {
        if (!database.GetTeamInstructionDict().Contains(id)) {
            Log::Warning("Not found instruction id: {}. Please try again.", id);
            return false;
        }
    }
    return true;
}

// Looks names up by id without checking them, so it is called after `IsKnownPlan` has accepted the
// plan.
void LogPlan(const Database& database, const wire::InGameTeam& team, const std::vector<uint32_t>& order) {
    std::vector<std::string> names;
    for (const uint32_t id : team.instruction) {
        names.push_back(database.GetTeamInstruction(id).Instruction);
    }
    Log::Info("Change plan to {} and instructions {} order: {}",
              database.GetFormation(team.formation).DisplayName, fmt::join(names, ","),
              fmt::join(order, ","));
}

}  // namespace

void SceneSimulation::SetupControls() {
    SetupItems();
    SetSpeed(state->UserData->GetGameSpeed());
    speedButton->AddListener([this] {
        // Doubles the speed, 1 to 2 for instance, and falls back to 1 once the maximum is reached.
        // A doubled value above the maximum is cut by `SetSpeed`, and the next line saves the cut
        // value, not the requested one.
        SetSpeed(speed < MAX_GAME_SPEED ? speed * 2 : 1);
        state->UserData->SetGameSpeed(speed);
    });
    manageTeamButton->AddListener([this] { GoToManageTeam(); });
    settingButton->AddListener([this] { ShowSettingUI(); });
}

// The clamp also covers a saved speed that is out of range, since `SetupControls` passes the
// user's setting straight in.
void SceneSimulation::SetSpeed(int value) {
    speed = std::clamp(value, 1, MAX_GAME_SPEED);
    matchController->UpdateSpeed(speed);
    speedText->SetText(std::to_string(speed));
}

void SceneSimulation::Pause(bool pause) {
    // Applies to resuming as well: after the end, or once a result or a give-up has gone out, a
    // window that closes cannot set the match going again.
    if (matchController->GetState() == MatchController::GameState::END || requestEndGame) {
        return;
    }
    if (const Handle<AudioSource> loop = BallWalkLoop(); loop && pause) {
        loop->Pause();
    }
    matchController->SetPause(pause);
}

void SceneSimulation::OnBackground(bool inBackground) {
    // Opening the settings is what pauses the match here. `state` is tested first because the app
    // may go to the background before the scene has received it, and a match that is already
    // paused gets no second window.
    if (inBackground && state && !matchController->IsPaused()) {
        ShowSettingUI();
    }
}

void SceneSimulation::EnableCameraSwitch() {
    SetVisible(cameraSwitch->GetNode(), true);
}

void SceneSimulation::SetupItems() {
    UISimulationItemDisplay::Param param;
    // Keeps the order of `MyTeam.Items`, because the display hands back an index that
    // `AnnounceItem` uses on that same list.
    for (const ItemUseData& item : state->MyTeam.Items) {
        param.Items.push_back(item.ItemId);
    }
    param.OnUsedItem = [this](int index, const Handle<Node>&) { UseItem(index); };
    param.OnLoadSprite = [this](uint32_t id, OnSprite loaded) {
        state->ResourceLoader->LoadItemImage(state->Database->MapIdToItemEntry(id).Image(), this,
                                             std::move(loaded));
    };
    itemDisplay->Setup(param);
}

// The controller drives the display through these callbacks. Those that concern one item have
// `index` bound in front, while the item cooldown and the reset address the display as a whole.
// The item is not marked as used here but when the controller calls `AnnounceItem`.
void SceneSimulation::UseItem(int index) {
    using Display = UISimulationItemDisplay;
    matchController->UseItem(index, std::bind_front(&SceneSimulation::AnnounceItem, this, index),
                             std::bind_front(&Display::UpdateEffectCooldown, itemDisplay, index),
                             std::bind_front(&Display::UpdateItemCooldown, itemDisplay),
                             std::bind_front(&Display::SetDisable, itemDisplay, index),
                             std::bind_front(&Display::ResetItemDisplay, itemDisplay));
}

void SceneSimulation::AnnounceItem(int index) {
    ItemUseData& item = state->MyTeam.Items.at(index);
    // From now on `GoToManageTeam` leaves this item out of the list it offers.
    item.IsUsed = true;
    // Copies the id instead of keeping the reference to `item`, as the picture may arrive later.
    const auto announce = [this, id = static_cast<int>(item.ItemId)](Ref<Sprite> picture) {
        state->MyItemNotice->GetComponent<UseItemNotice>()->Setup(
            {.itemId = id, .sprite = std::move(picture)});
        Banner::Play(state->MyItemNotice);
    };
    // Without its picture the banner still says what the item does.
    state->ResourceLoader->LoadItemImage(item.Name, this, announce, [announce] { announce(nullptr); });
}

void SceneSimulation::ShowSettingUI() {
    if (IsEndGame() || uiSetting) {
        return;
    }
    state->ResourceLoader->LoadAndNewUI("SettingInSimu", this, [this](const Handle<Node>& window) {
        // Another request may have been quicker.
        if (uiSetting) {
            window->Destroy();
        } else if (const Handle<UISetting> setting = window->GetComponent<UISetting>()) {
            SetupSetting(setting);
        }
    });
}

void SceneSimulation::SetupSetting(const Handle<UISetting>& window) {
    uiSetting = window;
    // Paired with `Pause(false)` in the cleanup event, which covers every way of closing the
    // window that runs its cleanup.
    Pause(true);
    UISetting::Param param = UISetting::ParamOf(*state->UserData);
    param.HideButton = state->Mode == Mode::Demo || state->IsDemoMatch;
    param.OnGiveup = window->ThenClose(Guard([this] { Giveup(); }));
    window->Setup(param);
    window->AddCleanupEvent(Guard([this] {
        state->UserData->SaveSetting();
        // The controller may have gone first, when the window closes with the scene.
        if (matchController) {
            Pause(false);
        }
    }));
}

void SceneSimulation::Giveup() {
    // The exchange tests and sets the flag in one step. `EndHalf` uses the same flag, so either
    // the half's result or one give-up goes out, never both.
    if (std::exchange(requestEndGame, true)) {
        state->DialogBuilder->CreateNoticeDialog("notice", "cant_giveup");
        return;
    }
    CallIfSet(state->OnGiveup);
}

// The part that the team window needs both during a half and at half-time; the callers add the
// rest. The score reads like "2-1".
SetupTeamParam SceneSimulation::NewSetupTeamParam() const {
    SetupTeamParam param;
    param.StageName = state->StageName;
    param.Score = fmt::format("{}-{}", state->ScoreTeam1, state->ScoreTeam2);
    param.MatchState = state->MatchState;
    return param;
}

void SceneSimulation::GoToManageTeam() {
    if (uiSetupTeam) {
        return;
    }
    // Pauses before the window is requested, so the match does not run on while it loads.
    Pause(true);
    WindowController::CreateUI<UISetupTeam>("SetupTeam", this, [this](Handle<UISetupTeam> window) {
        uiSetupTeam = window;
        SetupTeamParam param = NewSetupTeamParam();
        param.InGameTeamData = state->MyTeam.InGameTeam;
        param.OpponentTeam = state->Opponent.InGameTeam;
        for (const ItemUseData& item : state->MyTeam.Items) {
            if (!item.IsUsed) {
                // The window works with slots, so the item's `Slot` is passed, not the `ItemId`
                // that the item display gets.
                param.Items.push_back(item.Slot);
            }
        }
        param.StartMode = StartMode::InGameManage;
        param.ReadOnlyMode = ReadOnlyMode::InGameManage;
        param.GetCatEnergyFromSlot = std::bind_front(&UserData::GetCatSlotEnergy, state->UserData);
        param.OnStartMatch = Guard([this](const MatchStart& choice) { ApplyPlan(choice); });
        window->Setup(std::move(param));
    });
}

void SceneSimulation::ApplyPlan(const MatchStart& choice) {
    Slots instructions;
    for (const uint32_t slot : choice.team.Instructions) {
        instructions.push_back(Utility::GetInstructionRawData(slot));
    }
    ChangePlan(Utility::GetFormationRawData(choice.team.Formation), instructions, choice.playerOrder);
    // Clears the handle so that `GoToManageTeam` can open the window again and `CreateUIHalftime`
    // does not drop its reply. The match resumes even if `ChangePlan` has rejected the plan.
    uiSetupTeam = nullptr;
    WindowController::DoClose();
    Pause(false);
}

void SceneSimulation::ChangePlan(uint32_t formation, const Slots& instructions, Slots playerOrder) {
    if (!IsKnownPlan(*state->Database, formation, instructions)) {
        return;
    }
    // An order that is too short, too long or has a duplicate is replaced by 0, 1, 2 and so on,
    // while the formation and instructions still apply. Passing this test also means that
    // `front()` below has an element to read.
    if (!std::ranges::is_permutation(playerOrder, DefaultOrder())) {
        playerOrder = DefaultOrder();
    } else if (playerOrder.front() != 0) {
        Log::Warning("Warning: cannot swap gk to other role. Set order back to default.");
        playerOrder = DefaultOrder();
    }

    wire::InGameTeam& team = state->MyTeam.InGameTeam;
    // Takes the old line-up out and leaves the list empty for refilling. With cats A, B, C and an
    // order starting 0, 2, 1, the new list starts A, C, B. `at` throws if the line-up has fewer
    // cats than the order has entries.
    const std::vector<wire::InGameCat> before = std::exchange(team.players, {});
    for (const uint32_t position : playerOrder) {
        team.players.push_back(before.at(position));
    }
    team.formation = formation;
    team.instruction = instructions;
    LogPlan(*state->Database, team, playerOrder);
    // The team is already in its new order here, while `playerOrder` refers to the line-up just
    // before this change.
    matchController->ChangeTeamPlan(state->MyTeam, playerOrder);
}

}  // namespace qf
