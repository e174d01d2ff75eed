/// Drives the "HouseDemo" scene: a cat house that works without the server, kept on the device.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/loading/scene_loader.h"
#include "house/cat_house.h"
#include "tutorial/runner/simulate_tutorial.h"
#include "tutorial/runner/tutorial_runner.h"

namespace qf {

class CharacterBuilder;
class Database;
class GameState;
class HeaderController;
class ResourceLoader;
class UIHeader;
class UIMainMenu;
class UserData;

struct SceneHouseDemoState : ISceneState {
    struct Param {
        /// The demo's own player state, filled by `CatHouseDemoHelper`; the account's is not touched.
        qf::UserData* UserData = nullptr;
        qf::GameState* GameState = nullptr;
        const qf::Database* Database = nullptr;
        HeaderController* Header = nullptr;
        const qf::ResourceLoader* ResourceLoader = nullptr;
        /// The loading screen's builder, and the room it built under the parent that kept it across the
        /// change of scene; without them the scene builds the room itself.
        Handle<qf::CharacterBuilder> CharacterBuilder;
        Handle<Node> PreloadParentObject;
        CatHouse::InitData InitHouseData;
        /// Leaves the demo for the lobby.
        Action OnLobby;
    };

    Param param;
};

class SceneHouseDemo : public Component, public ISceneStateReceiver<SceneHouseDemoState> {
public:
    static constexpr auto UIFurnitureInv = "FurnitureInventory";
    static constexpr auto UIMainMenuPath = "MainMenu";
    static constexpr auto CatRoomTutorial = "tutorial_cat_room";
    static constexpr auto FullTutorial = "furniture_full_tutorial";

    static void LoadScene(SceneHouseDemoState::Param param);

    void OnRecvState(std::shared_ptr<SceneHouseDemoState> received) override;

    const Handle<CatHouse>& GetCatHouse() const { return catHouse; }

protected:
    void OnDestroyed() override;

private:
    /// Takes the objects that the loading screen built into this scene.
    void AdoptPreloaded();
    void SetupSimulateTutorial();
    /// A runner of the scene's own, whose steps finish through `simulate`.
    Handle<TutorialRunner> NewTutorialRunner(std::optional<SimulateTutorial>& simulate, bool dontCreateNovel);
    void SetupCathouse(const CatHouse::Loader& loader, CatHouse::InitData init);
    void SetupHeader();
    void OpenSetting();
    void CreateMainMenu();
    void SetupMenuHeader();
    /// A picture of the room alone: the windows, the header and the log button step aside for it.
    void CaptureScreen();
    void CreateFurnitureInventory();
    void CreateSelectCatInHouse();
    void SaveFurnitureRoomData(const FurnitureRoomData& room);
    void OnGroundFurnitureFull();
    void OnTutorialComplete(const std::string& id);
    void OnTutorialEventComplete(const std::string& id);
    void PlayMusic();

    Handle<CatHouse> catHouse;
    Handle<CharacterBuilder> characterBuilder;
    std::shared_ptr<SceneHouseDemoState> state;
    Handle<UIHeader> header;
    Handle<UIMainMenu> mainMenu;
    Handle<TutorialRunner> tutorialRunner;
    Handle<TutorialRunner> tutorialEventRunner;
    std::optional<SimulateTutorial> simulateTutorial;
    std::optional<SimulateTutorial> simulateTutorialEvent;
};

}  // namespace qf
