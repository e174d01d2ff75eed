// The lobby's ways into the team set-up window, and the requests that its callbacks become.
#include "cats/selection/use_item_dialog.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/formulas/team_builder.h"
#include "data/store/energy_refill.h"
#include "lobby/scene_lobby.h"
#include "lobby/team/setup_team.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"

namespace qf {

// Shared by the match and preset windows. The four callbacks set here overwrite any that the
// caller put in param, so callers fill in only what differs between the pages.
void SceneLobby::OpenTeamWindow(SetupTeamParam param, std::function<void(Handle<UISetupTeam>)> setUpHeader,
                                Action onClose) {
    param.OnSavePreset = NetworkHelper::SendUpdateTeam;
    param.CheckTutorialEnergy = Guard([this] { CheckTutorialEnergy(); });
    // Passed without an object, which works because CreateAutoRefillCatDialog is a static member.
    param.OnAutoRefillEnergy = CreateAutoRefillCatDialog;
    param.GetCatEnergyFromSlot = [](uint32_t slot) {
        return Utility::CurrentUserData().GetCatSlotEnergy(slot);
    };

    // param is moved into the closure and must not be used after this line. setUpHeader runs
    // before Setup, so the header is ready when the window is filled.
    const auto onLoaded = [param = std::move(param), setUpHeader](const Handle<UISetupTeam>& window) {
        setUpHeader(window);
        window->Setup(param);
    };
    WindowController::CreateUI<UISetupTeam>("SetupTeam", this, onLoaded, std::move(onClose));
}

// Only the title is set here; the currencies in the header are the caller's choice, as in
// CreateStorySetupTeam.
void SceneLobby::CreateSetupTeam(SetupTeamParam match, Action onBack) {
    const auto setUpHeader = [this](const Handle<UISetupTeam>&) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "setup_team");
    };
    OpenTeamWindow(std::move(match), setUpHeader, std::move(onBack));
}

void SceneLobby::CreateStorySetupTeam(const std::string& worldId, int stage) {
    header->ShowCurrency({CurrencyType::Ticket_Single, CurrencyType::Ticket_Sweep});
    const Database::StageData& stageData = Utility::CurrentDatabase().GetStageFromMap(worldId, stage);

    // Copies the stage number and the cost, so a start pressed later does not depend on the
    // stageData reference.
    const auto play = [this, stage, cost = stageData.Cost](const MatchStart& start) {
        // Too few tickets sends nothing: the start is the player's again once the dialog closes.
        const Action giveBack = start.GiveBackAction();
        Utility::CheckCurrencyExchange(
            CurrencyType::Ticket_Single, cost,
            [stage, team = start.team] {
                NetworkHelper::SendPlaySinglePlayer(stage, team.Players, team.Formation, team.Instructions,
                                                    team.Items);
            },
            giveBack);
        // Set after the check whatever its outcome, so the close action of the full inventory
        // dialog can also give the start back. It replaces the action stored before.
        onCloseFullInvDialog = giveBack;
    };
    // Closing the window goes through CreateSinglePlayer, which builds the story window again from
    // the current game state.
    CreateSetupTeam({.OpponentTeam = CombineData::CreateInGameTeam(stageData.OpponentData),
                     .StageName = LocalizedString("map_" + stageData.Id),
                     .PlayMode = PlayMode::Story,
                     .Cost = std::to_string(stageData.Cost),
                     .SelectFirstPreset = true,
                     .OnStartMatch = Guard(play)},
                    [this] { CreateSinglePlayer(); });
}

// Opens the same window in its preset mode, without an opponent or a match to start. The window
// needs its own say when the player goes back, so the header's back action is pointed at it while
// it is open.
void SceneLobby::CreateTeamPreset(uint32_t presetSlot, Action onBack) {
    const auto setUpHeader = [this](const Handle<UISetupTeam>& window) {
        const bool hasArena = Utility::CurrentGameState().IsActiveFeature(ActiveFeature::ARENA);
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, hasArena ? "team_preset" : "defense_team_preset");
        header->ShowCurrency({});
        header->SetBackAction(Guarded(window, [window] { window->SetOnBackPresetTeam(); }));
    };
    const auto onClose = [this, onBack = std::move(onBack)] {
        // Cleared before onBack runs, so a back action that the next page sets is not wiped out.
        header->ClearBackAction();
        CallIfSet(onBack);
    };
    OpenTeamWindow({.PageMode = PageMode::PresetTeam, .SelectFirstPreset = true, .PresetSlot = presetSlot},
                   setUpHeader, onClose);
}

// Having no energy items is checked first, so a player without any is sent to the shop even if the
// cats are full. Only then is the plan made, and an empty plan means there is nothing to refill.
void SceneLobby::CreateAutoRefillCatDialog(const std::vector<UserData::CatData>& cats) {
    const DialogBuilder& dialogs = Utility::CurrentDialogBuilder();
    if (Utility::GetUserCatEnergyItem().empty()) {
        dialogs.CreateInsufficientCurrenyDialog(
            CurrencyType::Fusion, [] { Utility::SendShopRequest(Utility::ShopType::Fusion); }, {},
            "insufficient_item_energy");
        return;
    }
    std::vector<CatSlotUseItem> plan = Utility::GetAutoRefillCatUsedEnergyItems(cats);
    if (plan.empty()) {
        dialogs.CreateNoticeDialog("notice", "dialog_auto_energy_full");
        return;
    }
    // There is no lobby object in a static member to own the load, so it is given to
    // Owner::Forever.
    const auto loadImage = [](const std::string& image, SpriteSetter setter) {
        Utility::CurrentResourceLoader().LoadItemImage(image, Owner::Forever(), std::move(setter));
    };
    // The list shown and the refill come from the same plan, so the player confirms what will be
    // used. OnUseItem keeps its own copy, and mutable lets AutoRefillCatEnergy take it as a
    // changeable value.
    CreateUseItemDialog(dialogs, {.Title = "notice",
                                  .Description = "dialog_use_energy_item_confirm",
                                  .UsedItems = Utility::GetAutoRefillEnergyItem(plan),
                                  .OnUseItem = [plan]() mutable { Utility::AutoRefillCatEnergy(plan); },
                                  .OnLoadImage = loadImage});
}

}  // namespace qf
