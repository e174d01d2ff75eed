/*
 * Sets up the window, switches it between the player's own team and the opponent's, and starts the
 * match. Setup loads the line-up from whichever source the parameters offer, and everything shown
 * afterwards is drawn from that line-up. Looking at the opponent reuses the same cards and slots
 * without changing the line-up, so returning means drawing the own team again. Pressing start
 * either reports the line-up at once or first asks about tired cats.
 */
#include "lobby/team/setup_team.h"

#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/store/current_data.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "lobby/team/cat_profile.h"
#include "lobby/team/energy_penalty_dialog.h"
#include "lobby/team/setup_team_inventory.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

namespace {

// The values are page numbers of `pageSelecter`, so their order must follow its pages.
enum Page { OWN_PAGE, OPPONENT_PAGE };

// Searches by value, not by id or slot, because that is how a match's team names its uniques.
std::optional<Database::UniqueEntry> FindUnique(UniqueType type, uint32_t value) {
    for (const Database::UniqueEntry& entry : Utility::CurrentDatabase().FilterUniqueEntryFromType(type)) {
        // Compares across signedness without conversion: with a plain ==, an int of -1 could equal
        // 4294967295.
        if (std::cmp_equal(entry.Value, value)) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace

QF_COMPONENT(UISetupTeam);

void UISetupTeam::Describe(Fields& fields) {
    fields("profileTemplate", profileTemplate);
    fields("energyPenaltyDialogTemplate", energyPenaltyDialogTemplate);
    fields("playerPanel", playerPanel);
    fields("pitch", pitch);
    fields("stageName", stageName);
    fields("teamPower", teamPower);
    fields("teamPowerObj", teamPowerObj);
    fields("opponenTeamPower", opponenTeamPower);
    fields("formationSlot", formationSlot);
    fields("formationName", formationName);
    // A SlotArea does not describe itself, so the handles of both areas are listed here under
    // names of their own.
    fields("instructionPanel", instructions.panel);
    fields("noInstructionObj", instructions.emptyNote);
    fields("instructionSlots", instructions.slots);
    fields("itemPanel", items.panel);
    fields("noItemObj", items.emptyNote);
    fields("itemSlots", items.slots);
    fields("pageSelecter", pageSelecter);
    fields("opponentDetail", opponentDetail);
    fields("playerDetail", playerDetail);
    fields("startButton", startButton);
    fields("startButtonText", startButtonText);
    fields("refillEnergyBtn", refillEnergyBtn);
    fields("costType", costType);
    fields("cost", cost);
    fields("matchState", matchState);
    fields("score", score);
    fields("scorePanel", scorePanel);
    fields("footer", footer);
    fields("presetPanel", presetPanel);
    fields("preset", preset);
    fields("toggleGroup", toggleGroup);
    fields("savePresetButton", savePresetButton);
    fields("autoSetTeamButton", autoSetTeamButton);
    fields("clearTeamButton", clearTeamButton);
    fields("setupTeamInventory", setupTeamInventory);
}

void UISetupTeam::Setup(Param opened) {
    // Must come first, as all the steps below read `param`. LoadLineUp follows because it also
    // decides `presetSlot`, which the toggles need, and the line-up that ShowOwnTeam draws.
    param = std::move(opened);
    Utility::SubscribeUpdateCat(this, [this](const UserData::CatData& cat) { OnUpdateCatData(cat); });
    LoadLineUp();
    SetupTexts();
    SetupButtons();
    SetupPresetToggles();
    ShowOwnTeam();
    if (lineUp.HasTiredCat()) {
        CallIfSet(param.CheckTutorialEnergy);
    }
    setupTeamInventory->SetActive(false);
}

void UISetupTeam::SetOnBackPresetTeam() const {
    WindowController::DoClose();
}

// The order is a ranking: the preset page ignores any team passed along, and slots win over a
// running match's team. With none of them, the preset in `presetSlot` is loaded, which is 0 unless
// it was changed.
void UISetupTeam::LoadLineUp() {
    if (param.PageMode == PageMode::PresetTeam) {
        presetSlot = param.PresetSlot;
        lineUp.LoadPreset(presetSlot);
    } else if (param.SlotTeamPlayerData) {
        lineUp.LoadSlots(*param.SlotTeamPlayerData);
    } else if (param.InGameTeamData) {
        lineUp.LoadInGame(*param.InGameTeamData, param.Items);
    } else {
        lineUp.LoadPreset(presetSlot);
    }
}

void UISetupTeam::SetupTexts() {
    if (!param.StageName.IsEmpty()) {
        stageName->SetText(param.StageName);
    }
    if (param.OpponentTeam) {
        opponenTeamPower->SetNonLocalizedText(
            Utility::NumberFormat(GetOpponentTeamPower(*param.OpponentTeam)));
    }
    // The enum's number is used as the page, here and for the cost type and footer, so reordering
    // an enum would show the wrong page.
    startButtonText->SetSelectPage(static_cast<int>(param.StartMode));
    if (IsKickOff()) {
        costType->SetSelectPage(static_cast<int>(param.PlayMode));
        cost->SetNonLocalizedText(param.Cost);
    }
    score->SetNonLocalizedText(param.Score);
    matchState->SetText(param.MatchState);
    // The panel needs both texts; a score without a match state, or the reverse, stays hidden.
    scorePanel->SetActive(!param.Score.empty() && !param.MatchState.empty());
    footer->SetSelectPage(static_cast<int>(param.PageMode));
}

void UISetupTeam::SetupButtons() {
    opponentDetail->AddListener([this] { ShowOpponent(); });
    playerDetail->AddListener([this] { ShowOwnTeam(); });
    startButton->AddListener([this] { OnStartPressed(); });
    refillEnergyBtn->AddListener([this] { RefillEnergy(); });
    savePresetButton->Interatable(false);
    savePresetButton->AddListener([this] { SavePreset(); });
    autoSetTeamButton->AddListener([this] { AutoSetTeam(); });
    clearTeamButton->AddListener([this] { ClearTeam(true); });
}

void UISetupTeam::SetupPresetToggles() {
    // Also covers a window without toggles. No listener is attached then, so presets cannot be
    // switched.
    if (presetSlot >= preset.size()) {
        return;
    }
    toggleGroup->SetEnabled(param.SelectFirstPreset);
    // Set before the listeners are added, so that this first selection does not run SwitchPreset
    // on the line-up just loaded.
    preset[presetSlot]->SetIsOn(param.SelectFirstPreset);
    for (uint32_t slot = 0; slot < preset.size(); ++slot) {
        // `slot` is captured by value because the loop goes on changing it. The toggle being
        // switched off reports as well, hence the check of `isOn`.
        preset[slot]->onValueChanged.Add(this, [this, slot](bool isOn) {
            if (isOn) {
                SwitchPreset(slot);
            }
        });
    }
}

void UISetupTeam::ShowOwnTeam() {
    showsOpponent = false;
    SetupTeamUI();
    teamPowerObj->SetActive(true);
    pageSelecter->SetSelectPage(OWN_PAGE);
}

void UISetupTeam::SetupTeamUI() {
    // There are three levels. With All, the match's cats are shown and nothing can be changed;
    // with InGameManage, those cats can be dragged and formation and instructions changed, but not
    // items; any other mode shows the player's own cats with everything open.
    const bool isFixed = param.ReadOnlyMode == ReadOnlyMode::All;
    const bool isInGame = isFixed || param.ReadOnlyMode == ReadOnlyMode::InGameManage;
    if (isInGame) {
        SetupInGamePlayer(lineUp.inGamePlayer, isFixed);
    } else {
        SetupPlayerSlot();
    }
    SetupFormationSlot(!isFixed);
    SetupInstructionSlot(!isFixed);
    SetupItemSlot(!isInGame);
    presetPanel->SetActive(false);

    // Has to follow the set-up above, since it empties the item area that SetupItemSlot has just
    // filled.
    if (param.PageMode == PageMode::PresetTeam) {
        ShowArea(items, {}, {});
        opponenTeamPower->GetNode().Parent()->SetActive(false);
        startButton->SetActive(false);
        opponentDetail->SetActive(false);
        stageName->SetActive(false);
    }
    for (const Handle<ButtonManager>& button : {refillEnergyBtn, autoSetTeamButton, clearTeamButton}) {
        button->SetActive(param.StartMode == StartMode::Play);
    }
}

void UISetupTeam::ShowOpponent() {
    if (!param.OpponentTeam) {
        return;
    }
    showsOpponent = true;
    const wire::InGameTeam& team = *param.OpponentTeam;
    SetupInGamePlayer(team.players, true);
    // `value()` throws if the database lacks the opponent's formation, whereas an unknown
    // instruction below merely leaves its slot empty.
    ShowFormation(FindUnique(UniqueType::FORMATION, team.formation).value(), false);

    std::vector<SlotContent> theirInstructions;
    for (const uint32_t value : team.instruction) {
        theirInstructions.emplace_back(FindUnique(UniqueType::INSTRUCTION, value));
    }
    ShowArea(instructions, theirInstructions, {});
    ShowArea(items, {}, {});

    // ShowOwnTeam brings the power display back and SetupTeamUI the two buttons, where the start
    // mode allows them. The inventory stays closed.
    teamPowerObj->SetActive(false);
    clearTeamButton->SetActive(false);
    autoSetTeamButton->SetActive(false);
    setupTeamInventory->SetActive(false);
    pageSelecter->SetSelectPage(OPPONENT_PAGE);
}

std::string_view UISetupTeam::PowerColor(int own, int opponent) {
    // Widened before subtracting, because the difference of two ints may not fit into an int. The
    // limits are exclusive: a lead of 1000 still counts as similar, 1001 as an advantage and -1001
    // as a disadvantage.
    const int64_t lead = int64_t{own} - opponent;
    if (lead > TRIGGER_DIFF_POWER) {
        return TEAM_ADVENTAGE_COLOR;
    }
    return lead < -TRIGGER_DIFF_POWER ? TEAM_DISADVENTAGE_COLOR : TEAM_SIMILAR_COLOR;
}

void UISetupTeam::SetupTeamPower() {
    const int power = lineUp.Power();
    teamPower->SetNonLocalizedText(Utility::NumberFormat(power));
    if (param.OpponentTeam) {
        const std::string_view color = PowerColor(power, GetOpponentTeamPower(*param.OpponentTeam));
        // Drops the leading "#", so "#87FF5D" is passed on as "87FF5D". Without an opponent the
        // text keeps the colour it had.
        teamPower->GetComponent<Text>()->color = Utility::HtmlColorToColor(color.substr(1));
    }
}

bool UISetupTeam::IsKickOff() const {
    return param.StartMode == StartMode::Play && param.PageMode == PageMode::SetupTeam;
}

void UISetupTeam::OnStartPressed() {
    // Only a kick-off asks about tired cats; at half-time or on resuming, the match starts
    // straight away.
    if (!IsKickOff() || !lineUp.HasTiredCat()) {
        StartMatch();
        return;
    }
    const Handle<UIEnergyPenaltyDialog> dialog = energyPenaltyDialogTemplate.Instantiate();
    Utility::MoveUIToMainCanvas(dialog->GetNode());
    // Refilling and closing leave the player in this window, so both make the start button usable
    // again. Playing does not, because StartMatch hands the button on to the receiver.
    dialog->Setup({
        .onPlay = Guard([this] { StartMatch(); }),
        .onRefillEnergy = Guard([this] {
            RefillEnergy();
            startButton->SetInteractableButtons(true);
        }),
        .onClose = Guard([this] { startButton->SetInteractableButtons(true); }),
    });
}

void UISetupTeam::StartMatch() const {
    if (param.StartMode == StartMode::Resume) {
        // A resumed match gets an empty MatchStart: nothing of the line-up is passed on.
        CallIfSet(param.OnStartMatch, MatchStart{});
    } else {
        // The layout index goes along so that the receiver can tell which cats have changed
        // places.
        CallIfSet(param.OnStartMatch, MatchStart{lineUp.Slots(), lineUp.formationLayoutIndex, startButton});
    }
}

void UISetupTeam::RefillEnergy() const {
    // Passes the whole list, default cats at empty places included; for a running match it is
    // empty.
    CallIfSet(param.OnAutoRefillEnergy, lineUp.playerList);
}

}  // namespace qf
