/*
 * Moves the player between the lobby, the house demo, the team management screen and the match.
 * Each transition gathers what the next scene needs into a parameter object and hands it to a
 * loader, after a fade down unless the lobby or the demo is opened straight from the loading
 * scene. The load runs in a callback, so whatever it needs is captured by value or owned by Game.
 * The flag noFadeupAfterInitGame is shared by these paths and is cleared by the first load that
 * reaches it. The house demo swaps in a player of its own, and its way back to the lobby undoes
 * that.
 */
#include <algorithm>
#include <utility>

#include "app/game.h"
#include "characters/character_builder.h"
#include "core/loading/scene_fade.h"
#include "data/store/current_data.h"
#include "data/tables/const_tables.h"
#include "engine/io/prefs.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/demo/scene_house_demo.h"
#include "match/scene/halftime_energy.h"
#include "match/scene/simulation_loading.h"
#include "ui/game/scene_loading.h"
#include "ui/kit/overlays/loading.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {
namespace {

constexpr float MANAGE_LOADING_SECONDS = 1;
// Upper bound for the growing wait between reconnect attempts during a half.
constexpr float LONGEST_MATCH_RETRY_SECONDS = 120;
constexpr float HOUSE_DEMO_SOUND_VOLUME = 75;
constexpr float HOUSE_DEMO_MUSIC_VOLUME = 25;

bool IsMatchOnScreen() {
    return static_cast<bool>(World::Current().FindScene("Simulation"));
}

/// A slot that the player does not have is logged and left out.
std::vector<ItemUseData> MatchItems(const std::vector<uint32_t>& slots, const UserData& player) {
    // Each entry keeps its inventory slot, because its position may differ from the list received:
    // with 6 items, slots 2, 9 and 4 give two entries, for slot 2 at index 0 and slot 4 at index
    // 1.
    std::vector<ItemUseData> items;
    for (const uint32_t slot : slots) {
        if (slot >= player.GetItemData().size()) {
            Log::Error("there is no match item in slot {}", slot);
            continue;
        }
        const Database::ItemEntry& entry = player.GetItemData()[slot].Item;
        items.push_back({.Name = entry.Image(), .Slot = slot, .ItemId = entry.Id, .RawItemId = entry.Value});
    }
    return items;
}

/// A half is worth waiting for, so during one the client never stops trying.
void KeepReconnecting(Reconnect& reconnect) {
    reconnect.SetCheckReconnectAvailable([](float) { return true; });
    reconnect.SetRetryTime([](float tries) {
        // The wait grows with the number of tries up to the cap: if the period were 5 seconds, try
        // 3 would wait 15, and try 24 and later ones 120.
        return std::min(Reconnect::RECONNECT_PERIODTIME * tries, LONGEST_MATCH_RETRY_SECONDS);
    });
}

// Empty callbacks remove the two overrides of KeepReconnecting. The match calls this on cleanup,
// so that its endless retries do not carry over into other scenes.
void ReconnectAsUsual(Reconnect& reconnect) {
    reconnect.SetCheckReconnectAvailable({});
    reconnect.SetRetryTime({});
}

/// The mixer plays at the levels of whoever set them last.
void RestoreSoundLevels(UserData& player) {
    SoundVolumeHelper& levels = player.GetSoundVolumeHelper();
    // Writing a level back to itself is not idle: the setter is what brings the mixer to this
    // player's value.
    levels.SetMusicVolume(levels.MusicVolume());
    levels.SetMusicMute(levels.MusicMute());
    levels.SetSoundVolume(levels.SoundVolume());
    levels.SetSoundMute(levels.SoundMute());
}

}  // namespace

void Game::OnRecvSceneLobby() {
    GoToTutorialCurrentScene();
    UIBlockingScreen::Close();
}

// The state is stored before the listeners run, so they find the same map and stage there as in
// their arguments.
void Game::OnUpdateMap(const std::string& map, uint32_t currentStage) {
    gameState.SetSinglePlayerData(map, static_cast<int>(currentStage));
    gameState.InvokeOnWorldMapChange(map, static_cast<int>(currentStage));
}

// Calling this uses up the flag: the first cover after it was set gets FadeUp false, later ones
// true. Call it only when the load really follows.
SceneLoading::Param Game::BehindCover(Action openScene) {
    const bool fadeUp = !std::exchange(noFadeupAfterInitGame, false);
    return {.Callback = std::move(openScene), .FadeUp = fadeUp, .FadeDown = true};
}

void Game::LoadBehindCover(Action openScene, LoadingTasks tasks) {
    SceneLoading::LoadScene(BehindCover(std::move(openScene)), std::move(tasks));
}

void Game::GotoSceneLobby(SceneLobby::OpenedUI ui) {
    const std::string& scene = World::Current().ActiveScene()->Name();
    // These three scenes count as being in the lobby already, so the request is dropped together
    // with the ui it asked for.
    if (scene == "Lobby" || scene == "CatTraining" || scene == "CatDetail") {
        return;
    }
    // May run only after the fade, when this method has returned, hence the capture of ui by
    // value.
    const auto load = [this, ui] {
        SceneLobby::Param param{
            .Receiver = &network->GetReceiver(),
            .GameTimer = &*gameTimer,
            .HeaderController = &*headerController,
            .RemoteIap = &*shopIap,
            .OnDemoScene = [this] { GoToDemoFirstHalf(SimulationMode::Normal, 0, 0, 0, ""); },
            .OnHouseDemoScene = [this] { GoToHouseDemo(); },
            .OnPlayTutorial = Guard([this](const std::string& id) {
                if (simulateTutorial) {
                    simulateTutorial->PlayTutorialId(id);
                }
            }),
        };
        // The match result is used once. Clearing it keeps the next visit to the lobby from
        // showing the same suggestions again.
        if (gameState.GetResultMatchState()) {
            param.SuggestTypes = Utility::GetMatchSuggest(gameState.GetResultMatchState());
            gameState.SetResultMatchState({});
        }
        // The callback below copies param, but both copies point to this one preload object, so
        // what is put into it during loading can be seen when the scene opens.
        param.House = std::make_shared<LobbyHousePreload>();
        // The menu's tutorial shows the demo house's room, whatever the player has built.
        if (ui == SceneLobby::OpenedUI::MENU_TUTORIAL) {
            param.House->Room = CatHouseDemoHelper::GetMockFurnitureRoomData(database);
        }
        SceneHelper::LoadSceneLobby(param, BehindCover([param, ui] { SceneLobby::LoadScene(param, ui); }),
                                    *resourceLoader);
    };
    // From the loading scene the lobby is loaded at once; any other scene fades down first.
    if (scene == "Loading") {
        load();
    } else {
        Utility::NewSceneFadeDown(load);
    }
}

void Game::GoToHouseDemo() {
    CleanupTutorials();
    // The demo's state and player are members because the scene gets only raw pointers to them.
    // They have to outlive it, and are replaced on the next visit.
    houseDemoState = std::make_shared<GameState>();
    // The tutorial is queued for as long as the preference is missing or 0.
    if (Prefs::GetInt(SceneHouseDemo::FullTutorial, 0) == 0) {
        houseDemoState->SetClientTutorials({SceneHouseDemo::FullTutorial});
    }
    houseDemoUser = std::make_shared<UserData>();
    // Only the id, the name and, further down, the vibration setting come from the real player;
    // changes made in the demo go to houseDemoUser.
    houseDemoUser->SetUserId(userData.GetUserId());
    houseDemoUser->SetDisplayName(userData.GetDisplayName());
    // The starter room names the demo player's slots, so that player is the current one first.
    SetupUtility(*houseDemoUser);
    CatHouseDemoHelper::SetupUserData(*houseDemoUser, database);
    // The demo plays at levels of its own; the player's come back with the lobby.
    houseDemoUser->SetSoundVolume(HOUSE_DEMO_SOUND_VOLUME);
    houseDemoUser->SetSoundMute(0);
    houseDemoUser->SetMusicVolume(HOUSE_DEMO_MUSIC_VOLUME);
    houseDemoUser->SetMusicMute(0);
    houseDemoUser->SetVibrate(userData.GetVibrate());
    const auto load = [this] {
        // The room is built behind the loading screen, under a parent that takes it into the demo's scene.
        const Handle<Node> parent = Node::Create("LoadingParent");
        parent->MakePersistent();
        const Handle<CharacterBuilder> builder = CharacterBuilder::New(*resourceLoader);
        builder->GetNode().SetParent(parent);
        CatHouse::InitData init;
        init.RoomData = CatHouseDemoHelper::GetRoomDemoData(database);
        CatHouseDemoHelper::LoadSceneHouseDemo(
            {.UserData = houseDemoUser.get(),
             .GameState = houseDemoState.get(),
             .Database = &database,
             .Header = &*headerController,
             .ResourceLoader = &*resourceLoader,
             .CharacterBuilder = builder,
             .PreloadParentObject = parent,
             .InitHouseData = std::move(init),
             .OnLobby =
                 [this] {
                     // Undoes the switch to the demo player, and has to come before the lobby
                     // opens, so that code asking for the current user gets the real one again.
                     SetupUtility(userData);
                     RestoreSoundLevels(userData);
                     // The demo speaks Thai; the lobby speaks the player's language again.
                     databaseLoader.ChangeLanguage(userData.GetLanguage(), Language::th);
                     GotoSceneLobby(SceneLobby::OpenedUI::MAIN);
                 }},
            !std::exchange(noFadeupAfterInitGame, false), *resourceLoader, databaseLoader);
    };
    if (World::Current().ActiveScene()->Name() == "Loading") {
        load();
    } else {
        Utility::NewSceneFadeDown(load);
    }
}

// Starts a half, or takes up one that was interrupted. When resuming, the team screen opens first
// in read-only mode, and its start callback keeps copies of the half and the items until the
// player goes on. Otherwise the match opens directly.
void Game::StartSimulation(SimulationParam half, const Slots& items, bool resume) {
    half.NameTeam1 = fmt::format("User{}", half.UserData->GetUserId());
    if (resume) {
        GotoSceneManage(
            {.Title = half.StageName,
             .ResumePlayerData = half.MyTeam.InGameTeam,
             .Team2 = half.Opponent.InGameTeam,
             .Items = items,
             .ScoreTeam1 = half.ScoreTeam1,
             .ScoreTeam2 = half.ScoreTeam2,
             .MatchState = half.MatchState,
             .ReadOnlyMode = ReadOnlyMode::All,
             .Resume = true,
             .OnStartMatch = [this, half, items](const MatchStart&) { GotoSceneSimulation(half, items); }});
    } else {
        GotoSceneSimulation(std::move(half), items);
    }
    UIBlockingScreen::Close();
}

// Completes the half with what only Game can supply. All of it has to be set before the fade,
// because the half is then moved into the callback.
void Game::GotoSceneSimulation(SimulationParam half, const Slots& items) {
    half.BadgeTeam1 = half.UserData->GetBadge();
    half.BadgeTeam2 = Qen::Const::DEFAULT_ALIEN_BADGE;
    half.MyTeam.Items = MatchItems(items, *half.UserData);
    half.Receiver = &network->GetReceiver();
    half.Database = &database;
    half.ResourceLoader = &*resourceLoader;
    half.DialogBuilder = &*dialogBuilder;
    half.HeaderController = &*headerController;
    // Set and undone as a pair, so the persistent reconnecting lasts from the match's init to its
    // cleanup.
    half.OnInit = [this] { KeepReconnecting(network->GetReconnect()); };
    half.OnCleanup = [this] { ReconnectAsUsual(network->GetReconnect()); };
    half.OnPlaySfx = [](SimulationParam::Sfx sfx, bool loop, auto onEndLoop) {
        SoundFxPlayerEx::PlaySfx(sfx, loop, std::move(onEndLoop));
    };

    Utility::NewSceneFadeDown([this, half = std::move(half)] {
        // This load does not go through BehindCover, so the flag is cleared by hand; otherwise a
        // later scene would skip its fade up.
        noFadeupAfterInitGame = false;
        SceneHelper::LoadSimulationScene(half,
                                         {.TeamBadge1 = half.BadgeTeam1, .TeamBadge2 = half.BadgeTeam2});
    });
}

void Game::GotoSceneManage(SceneManageTeamState2::StateParam param, Slots energies) {
    // The match scene has a half-time screen of its own.
    if (IsMatchOnScreen()) {
        return;
    }
    // Without ManagePlayerData the list is simply empty. It is copied here because param is moved
    // away below.
    const Slots players = param.ManagePlayerData ? param.ManagePlayerData->Players : Slots();
    param.HeaderController = &*headerController;
    // Players and energies are fixed now, but the current user is looked up on each call.
    param.GetCatEnergyBySlot = [players, energies = std::move(energies)](uint32_t slot) {
        return EnergyAfterHalf(players, energies, slot, Utility::CurrentUserData());
    };
    Utility::NewSceneFadeDown([this, param = std::move(param)] {
        // The delay is the only loading task. BehindCover runs inside the fade callback, so the
        // flag is read when the load starts and not when it was requested.
        LoadBehindCover([param] { SceneManageTeam::LoadScene(param); },
                        {LoadingTaskDelay::New(MANAGE_LOADING_SECONDS)});
    });
    UIBlockingScreen::Close();
}

}  // namespace qf
