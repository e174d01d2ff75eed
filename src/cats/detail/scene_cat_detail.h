/// Drives the "CatDetail" scene, where the player looks after the cats: one window at a time, and the cat
/// itself standing in 3D beside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cats/view/cat_detail_view.h"
#include "core/loading/scene_loader.h"
#include "lobby/header/ui_header.h"
#include "net/wire/records/shop.h"

namespace qf {

struct DelegateReceiver;
class GameTimer;
class HeaderController;
class SceneFadeUp;

/// The lobby windows that the cat screens return to, by their number in the lobby's state.
enum class LobbyWindow : uint8_t { MAIN = 0, SINGLE_PLAYER = 1, UPGRADE = 3, GACHA = 4 };

struct SceneCatDetailState : ISceneState {
    /// The services that `Utility` does not hold; all outlive the scene.
    struct Param {
        DelegateReceiver* Receiver = nullptr;
        qf::GameTimer* GameTimer = nullptr;
        qf::HeaderController* HeaderController = nullptr;
        /// The cat to open at; none opens the list.
        std::optional<uint32_t> catSlot{};
        Action BackToPrevScene{};
        std::function<void(LobbyWindow)> BackToPrevSceneWithParam{};
        /// May be unset.
        std::function<void(const std::string& key)> onPlayTutorial{};
    };

    Param param;
};

class SceneCatDetail : public Component, public ISceneStateReceiver<SceneCatDetailState> {
public:
    using Param = SceneCatDetailState::Param;

    static constexpr char UIInventoryViewPath[] = "Inventory";

    static void LoadScene(Param param);

    void Describe(Fields& fields) override;
    void OnRecvState(std::shared_ptr<SceneCatDetailState> received) override;

    void CreateCatInventory();
    void CreateCatDetailView(uint32_t slot);
    void CreateCatUpRank(uint32_t slot);
    void CreateCatAscension(uint32_t slot);
    void CreateCatUpLevel(uint32_t slot);
    void CreateInventoryView(Action onClose);
    /// With a stack, that stack fills the first slots.
    void CreateFusionView(std::optional<uint32_t> index);

    void OnFullInventoryDialog(uint32_t itemFull, uint32_t equipmentFull, uint32_t catFull);
    /// The shop that a shop button of this scene asked for; closing it returns to the cat's detail.
    void OnShop(const std::vector<wire::ShopNormalData>& shopNormal,
                const std::vector<wire::ShopIAPData>& shopIAP,
                const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab);
    /// Runs `callback`, and keeps `onClose` for the next inventory-full dialog.
    void CheckInventory(Action callback, Action onClose);

    void CreateCharacterModel(const CharacterBuilder::CreateOption& option, CharacterBuilder::OnCat callback);
    void SetAnimation(const ModelAnimParam& param) const;
    void ClearCatModel();
    void ChangeCharacterOutfit(uint32_t id) const;
    void PlayCatUpgradeAnimation(const Template<>& fxTemplate) const;
    void SwitchVirtualCamera(uint32_t camNum);

    uint32_t GetCurrentSlot() const { return currentSlot; }

private:
    void OnCreated() override;
    void SubscribeReplies();
    /// Sets the header of a window that has loaded; false when the window lacks its component.
    bool OnWindowLoaded(const std::string& title, const std::optional<std::vector<CurrencyType>>& currencies,
                        bool hasComponent) const;
    void PlayTutorialIfActive(const std::string& key) const;
    void BackToDetail() { CreateCatDetailView(currentSlot); }
    /// Opens the other rank window, and returns the cat to idling after its cheer.
    void HandOver(const Action& open);
    /// Leaves for the lobby's gacha, where empty lists send the player.
    Action BackToGacha() const;

    std::vector<Handle<Node>> virtualCameras;
    uint32_t currentCamera = 1;
    Template<> catLevelUpFx;
    Template<> catExpUpFx;
    /// Where the cat stands.
    Handle<Node> catStand;
    Handle<Node> catModel;
    Handle<UIHeader> header;
    Handle<CharacterBuilder> characterBuilder;
    Handle<SceneFadeUp> sceneFadeUp;
    uint32_t currentSlot = 0;
    /// Run once when the next inventory-full dialog closes.
    Action onCloseFullInvDialog;
    RoutineHandle toIdle;
    std::shared_ptr<SceneCatDetailState> state;
};

}  // namespace qf
