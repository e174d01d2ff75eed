/// The window "SetupTeam", in which a line-up is looked at and changed. It sends no request: all that it
/// decides leaves through the callbacks of its `Param`.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "lobby/team/line_up.h"
#include "lobby/team/setup_team_param.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class PageSelecter;
class SlotScript;
class Toggle;
class ToggleGroup;
class UICatProfile2;
class UIEnergyPenaltyDialog;
class UISetupTeamInventory;

class UISetupTeam : public Component {
public:
    using Param = SetupTeamParam;

    static constexpr int TRIGGER_DIFF_POWER = 1000;
    static constexpr char TEAM_ADVENTAGE_COLOR[] = "#87FF5D";
    static constexpr char TEAM_DISADVENTAGE_COLOR[] = "#FF6868";
    static constexpr char TEAM_SIMILAR_COLOR[] = "#FAFF0E";

    /// One of the three above.
    static std::string_view PowerColor(int own, int opponent);

    void Describe(Fields& fields) override;
    void Setup(Param opened);
    void SetOnBackPresetTeam() const;

protected:
    void Update() override;

private:
    /// The name, description and picture of what fills a slot; none for an empty one.
    using SlotContent = std::optional<table::ItemKeys>;
    using SlotAction = std::function<void(std::size_t index)>;

    /// A row of slots, and the note that stands in for it when nothing can be shown or added.
    struct SlotArea {
        Handle<Node> panel;
        Handle<Node> emptyNote;
        std::vector<Handle<SlotScript>> slots;
    };

    // Setting up and starting: setup_team.cpp
    void LoadLineUp();
    void SetupTexts();
    void SetupButtons();
    void SetupPresetToggles();
    void SetupTeamUI();
    void ShowOwnTeam();
    void ShowOpponent();
    void SetupTeamPower();
    bool IsKickOff() const;
    void OnStartPressed();
    void StartMatch() const;
    void RefillEnergy() const;

    // The cards and slots: setup_team_areas.cpp
    void SetupPlayerSlot();
    void SetupInGamePlayer(const std::vector<wire::InGameCat>& cats, bool disableDrag);
    Handle<UICatProfile2> AddCard();
    void ClearCards();
    void ShowOwnCat(std::size_t position, bool withPicture);
    void SetPlayerPosition(uint32_t formation);
    /// How far apart the cards' rows stand, where the pitch is taller than on a 16:9 screen.
    float RowSpread(const std::vector<std::vector<int>>& places) const;
    float PitchHeight() const;
    void OnUpdateCatData(const UserData::CatData& cat);
    void ShowFormation(const Database::UniqueEntry& formation, bool interactable);
    void SetupFormationSlot(bool interactable);
    void SetupInstructionSlot(bool interactable);
    void SetupItemSlot(bool interactable);
    /// Without `onTap` the slots are fixed.
    static void ShowArea(const SlotArea& area, const std::vector<SlotContent>& contents,
                         const SlotAction& onTap);
    std::vector<SlotContent> InstructionContents() const;
    std::vector<SlotContent> ItemContents() const;

    // Changing the team: setup_team_editing.cpp
    void OpenCatPicker(std::size_t position);
    void SetCatProfile(uint32_t catSlot, std::size_t position, bool withPicture);
    void ClearTeam(bool withPictures);
    void AutoSetTeam();
    void SwapFormationLayoutIndex(std::size_t first, std::size_t second);
    void OpenFormationPicker();
    void OpenInstructionPicker(std::size_t index);
    void OpenItemPicker(std::size_t index);
    void SetInstruction(std::size_t index, std::optional<UserData::UniqueData> instruction);
    void SetItem(std::size_t index, std::optional<UserData::ItemData> item);
    void SwitchPreset(uint32_t slot);
    void PresetHasChange();
    void SavePreset();
    void UpdateCurrentData() const;

    Template<UICatProfile2> profileTemplate;
    Template<UIEnergyPenaltyDialog> energyPenaltyDialogTemplate;
    Handle<Node> playerPanel;
    /// The cards' rows spread with its height.
    Handle<Node> pitch;
    Handle<LocalizedTextBase> stageName;
    Handle<LocalizedTextBase> teamPower;
    Handle<Node> teamPowerObj;
    Handle<LocalizedTextBase> opponenTeamPower;
    Handle<SlotScript> formationSlot;
    Handle<LocalizedTextBase> formationName;
    SlotArea instructions;
    SlotArea items;
    Handle<PageSelecter> pageSelecter;
    Handle<ButtonManager> opponentDetail;
    Handle<ButtonManager> playerDetail;
    Handle<BlockingButton> startButton;
    Handle<PageSelecter> startButtonText;
    Handle<ButtonManager> refillEnergyBtn;
    Handle<PageSelecter> costType;
    Handle<LocalizedTextBase> cost;
    Handle<LocalizedTextBase> matchState;
    Handle<LocalizedTextBase> score;
    Handle<Node> scorePanel;
    Handle<PageSelecter> footer;
    Handle<Node> presetPanel;
    std::vector<Handle<Toggle>> preset;
    Handle<ToggleGroup> toggleGroup;
    Handle<ButtonManager> savePresetButton;
    Handle<ButtonManager> autoSetTeamButton;
    Handle<ButtonManager> clearTeamButton;
    Handle<UISetupTeamInventory> setupTeamInventory;

    Param param;
    LineUp lineUp;
    uint32_t presetSlot = 0;
    bool showsOpponent = false;
    /// The cards, by position.
    std::vector<Handle<UICatProfile2>> playerObj;
    /// The formation that the cards stand in, and the pitch's height then.
    std::optional<uint32_t> placedFormation;
    float placedPitchHeight = 0;
};

}  // namespace qf
