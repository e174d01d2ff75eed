/// What an opener tells the team set-up window, and how the window answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/store/team_build_data.h"
#include "data/store/user_data.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

enum class PageMode { SetupTeam, PresetTeam };
enum class StartMode { Play, Start2nd, Resume, InGameManage };
enum class PlayMode { Demo = -1, Story, Arena };

enum class ReadOnlyMode {
    None,
    All,
    /// During play: the cats change places, but the items stay.
    InGameManage,
    /// At half-time: as `None`, without the offer of a refill.
    ManageScene,
};

/// What a press of the start button reports. It is all empty when a match is resumed.
struct MatchStart {
    SetupTeamData team;
    /// For each position, where its cat stood when the window received the team.
    std::vector<uint32_t> playerOrder;
    /// Stays disabled until the opener enables it again.
    Handle<BlockingButton> startButton;

    /// Enables the start button again, while it is there.
    Action GiveBackAction() const {
        return Guarded(startButton, [button = startButton] { button->SetInteractableButtons(true); });
    }
};

using StartMatchAction = std::function<void(const MatchStart&)>;

struct SetupTeamParam {
    // The line-up is the first of these two that is given, or else the first preset.
    std::optional<SetupTeamData> SlotTeamPlayerData{};
    std::optional<wire::InGameTeam> InGameTeamData{};
    std::optional<wire::InGameTeam> OpponentTeam{};
    /// The item slots that go with `InGameTeamData`.
    std::vector<uint32_t> Items{};

    ILocalizedString StageName{};
    qf::PageMode PageMode = qf::PageMode::SetupTeam;
    qf::StartMode StartMode = qf::StartMode::Play;
    qf::PlayMode PlayMode = qf::PlayMode::Story;
    qf::ReadOnlyMode ReadOnlyMode = qf::ReadOnlyMode::None;
    std::string Cost{};
    std::string Score{};
    /// A text key.
    std::string MatchState{};
    bool SelectFirstPreset = false;
    uint32_t PresetSlot = 0;

    StartMatchAction OnStartMatch{};
    std::function<void(const SetupTeamData&)> OnUpdateCurrentData{};
    std::function<void(uint32_t presetSlot, const wire::Team&)> OnSavePreset{};
    Action CheckTutorialEnergy{};
    std::function<void(const std::vector<UserData::CatData>&)> OnAutoRefillEnergy{};
    /// Unless set, each card shows its cat's own energy.
    std::function<uint32_t(uint32_t catSlot)> GetCatEnergyFromSlot{};
};

}  // namespace qf
