/*
 * Routes player actions and server replies to the cat windows, and keeps the 3D cat in step with
 * them. OnRecvState stores the incoming state, builds the header and the character builder, and
 * opens the first window once the builder is ready. The window methods ask WindowController for a
 * window and fill it in a load callback, passing in callbacks that lead back to the scene, so
 * windows do not open one another directly. currentSlot carries the chosen cat between windows,
 * and BackToDetail reads it. A reply looks up the current window when it arrives.
 */
#include "cats/detail/scene_cat_detail.h"

#include "cats/detail/cat_inventory.h"
#include "cats/detail/cat_up_level.h"
#include "cats/detail/cat_up_rank.h"
#include "cats/fusion/equipment_fusion.h"
#include "characters/character_animation.h"
#include "core/loading/scene_fade.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "engine/animation/animator.h"
#include "inventory/inventory_full_dialog.h"
#include "inventory/inventory_window.h"
#include "lobby/header/header_controller.h"
#include "net/client/delegate_receiver.h"
#include "shop/purchases/remote_shop_iap.h"
#include "shop/window/shop_window.h"

namespace qf {
namespace {

/// The effects stand this far in front of the cat.
constexpr float FX_FORWARD = 0.5F;
/// As long as a window's cheer after a result.
constexpr float CHEER_SECONDS = 4;

// Callers test the handle, so a reply that finds some other window open is dropped.
template <class T>
Handle<T> OpenWindow() {
    return WindowController::GetCurrentUI<T>();
}

}  // namespace

QF_COMPONENT(SceneCatDetail);

// The state travels through the loader as a shared pointer and comes back in OnRecvState.
void SceneCatDetail::LoadScene(Param param) {
    const auto state = std::make_shared<SceneCatDetailState>();
    state->param = std::move(param);
    SceneLoader::LoadScene("CatDetail", state);
}

void SceneCatDetail::Describe(Fields& fields) {
    fields("virtualCameras", virtualCameras);
    fields("catLevelUpFx", catLevelUpFx);
    fields("catExpUpFx", catExpUpFx);
    fields("catStand", catStand);
}

// OnRecvState starts this fade without a test, so it must exist before the state arrives.
void SceneCatDetail::OnCreated() {
    sceneFadeUp = Utility::NewSceneFadeUp();
}

// The state is stored first because the header, the replies and the windows all read it.
void SceneCatDetail::OnRecvState(std::shared_ptr<SceneCatDetailState> received) {
    state = std::move(received);
    // Camera 1 counts as already active, so SwitchVirtualCamera(1) does nothing until another
    // camera has been chosen.
    currentCamera = 1;
    sceneFadeUp->StartFade();
    // OnWindowLoaded uses the header without a test, so it is set before a window can open.
    header = state->param.HeaderController->Setup({CurrencyType::Gold, CurrencyType::Silver});
    characterBuilder = CharacterBuilder::New(Utility::CurrentResourceLoader());
    // Windows open only from this callback, because the detail view asks for a model that the
    // builder has to make.
    characterBuilder->Initialize(Guard([this] {
        // This tests whether a slot was given, not its value: slot 0 is a real cat and opens the
        // detail view.
        if (state->param.catSlot) {
            currentSlot = *state->param.catSlot;
            CreateCatDetailView(currentSlot);
        } else {
            CreateCatInventory();
        }
    }));
    SubscribeReplies();
    // An outfit id that arrives while no cat is standing is ignored by ChangeCharacterOutfit.
    Utility::CurrentUserData().SubscribeOutfitId(this, [this](uint32_t id) { ChangeCharacterOutfit(id); });
}

// The window replies capture no window, since windows come and go while the subscription stays;
// each looks up the current one when it runs. The inventory-full and shop replies go to the scene
// itself, because they open something new whatever window is showing.
void SceneCatDetail::SubscribeReplies() {
    DelegateReceiver& receiver = *state->param.Receiver;
    receiver.OnCatUpRankResult.Add(this, [](uint32_t id, uint32_t rank) {
        if (const auto window = OpenWindow<UICatUpRank>()) {
            window->CatUpRankResult(id, rank);
        }
    });
    receiver.OnCatAscensionResult.Add(this, [](uint32_t id, uint32_t rank) {
        if (const auto window = OpenWindow<UICatAscension>()) {
            window->CatAscendResult(id, rank);
        }
    });
    receiver.OnCatUpLevelResult.Add(this, [](uint32_t id, uint32_t level, uint32_t exp) {
        if (const auto window = OpenWindow<UICatUpLevel>()) {
            window->CatUpLevelResult(id, level, exp);
        }
    });
    receiver.OnCatUpLevelPreviewResult.Add(this, [](uint32_t id, uint32_t level, uint32_t exp,
                                                    uint32_t expMax, const std::vector<uint32_t>& stats) {
        if (const auto window = OpenWindow<UICatUpLevel>()) {
            window->CatUpLevelPreview(id, level, exp, expMax, stats);
        }
    });
    receiver.OnDialogInventoryFull.Add(this, [this](uint32_t item, uint32_t equipment, uint32_t cat) {
        OnFullInventoryDialog(item, equipment, cat);
    });
    receiver.OnEquipmentFusionResult.Add(this, [](uint32_t effect, uint32_t id, uint32_t rank) {
        if (const auto window = OpenWindow<UIFusion>()) {
            // The reply brings an id, so the equipment entry is looked up in the database; the 0
            // and the 1 are filled in here and do not come from the server.
            window->OnFusionResult({Utility::CurrentDatabase().MapIdToEquipmentEntry(id), 0, 1, rank},
                                   effect);
        }
    });
    receiver.OnShop.Add(this, [this](const auto& normal, const auto& iap, const auto& attributes,
                                     uint32_t tab) { OnShop(normal, iap, attributes, tab); });
    receiver.OnExpToMax.Add(this, [](uint32_t exp) {
        if (const auto window = OpenWindow<UICatUpLevel>()) {
            window->AutoFillMat(exp);
        }
    });
}

// The title and currencies are set even when the component is missing; the result only tells the
// caller whether it may go on to Setup.
bool SceneCatDetail::OnWindowLoaded(const std::string& title,
                                    const std::optional<std::vector<CurrencyType>>& currencies,
                                    bool hasComponent) const {
    header->SetHeaderTitle(UIHeader::HeaderPage::Both, title, false);
    // No value leaves the header as the last window set it, while an empty list is still a value
    // and is passed on. The detail view passes an empty list and rank-up passes none, so rank-up
    // keeps the detail view's currencies.
    if (currencies) {
        header->ShowCurrency(*currencies);
    }
    return hasComponent;
}

void SceneCatDetail::PlayTutorialIfActive(const std::string& key) const {
    if (Utility::CurrentGameState().IsClientTutorialActive(key)) {
        CallIfSet(state->param.onPlayTutorial, key);
    }
}

// The cat is removed before the list loads. Choosing a cat opens the detail view, which has a
// model built again through createCatModel.
void SceneCatDetail::CreateCatInventory() {
    ClearCatModel();
    const auto onLoaded = [this](const Handle<UICatInventory>& window) {
        if (!OnWindowLoaded("cat", std::vector<CurrencyType>{}, static_cast<bool>(window))) {
            return;
        }
        UserData& user = Utility::CurrentUserData();
        // The function is copied out, so the actions made from it hold the function and not the
        // scene.
        const auto back = state->param.BackToPrevSceneWithParam;
        const auto backTo = [back](LobbyWindow screen) -> Action {
            // An unset function gives an unset Action, which can be tested; wrapping it would give
            // one that looks usable and throws when called.
            return back ? Action([back, screen] { back(screen); }) : Action{};
        };
        window->Setup({
            .catMaxCapacity = Utility::CurrentDatabase().GetConst().InvCatSlotsLimit,
            .catDataList = user.GetCatData(),
            .onDestroy = {},
            .viewCatDetail = Guard([this](uint32_t slot) {
                // Stored before the view opens, because windows opened from there close through
                // BackToDetail, which reads currentSlot.
                currentSlot = slot;
                CreateCatDetailView(slot);
            }),
            .BackToGacha = backTo(LobbyWindow::GACHA),
            .BackToStory = backTo(LobbyWindow::SINGLE_PLAYER),
            .isCatInTeam = [](uint64_t id) { return Utility::CurrentUserData().IsCatInTeam(id); },
        });
        // The window is named as the subscriber, and the raw pointer in the callback relies on the
        // subscription ending with that window.
        user.SubscribeOnUpdateCat(window,
                                  [window = window.Get()](const std::vector<UserData::CatData>& list) {
                                      window->UpdateCatList(list);
                                  });
    };
    // Going back from the list leaves the scene; going back from the detail view only returns to
    // this list.
    WindowController::CreateUI<UICatInventory>("CatInventory", this, onLoaded, state->param.BackToPrevScene);
}

void SceneCatDetail::CreateCatDetailView(uint32_t slot) {
    const auto onLoaded = [this, slot](const Handle<UICatDetailView>& window) {
        if (!OnWindowLoaded("cat_detail", std::vector<CurrencyType>{}, static_cast<bool>(window))) {
            return;
        }
        // The scene builds and owns the model, so the cat can stay standing while windows change.
        // updateCurrentSlot reports the cat the view is showing, so that closing a later window
        // returns to that cat and not to the slot captured here.
        window->Setup({
            .catSlot = slot,
            .createCatModel =
                Guard([this](const CharacterBuilder::CreateOption& option, CharacterBuilder::OnCat built) {
                    CreateCharacterModel(option, std::move(built));
                }),
            .createCatInventory = Guard([this] { CreateCatInventory(); }),
            .BackToGacha = BackToGacha(),
            .updateCurrentSlot = Guard([this](uint32_t shown) { currentSlot = shown; }),
            .OnUpRank = Guard([this](uint32_t cat) { CreateCatUpRank(cat); }),
            .OnAscension = Guard([this](uint32_t cat) { CreateCatAscension(cat); }),
            .OnUpLevel = Guard([this](uint32_t cat) { CreateCatUpLevel(cat); }),
            .OnEquipmentFusion = Guard([this] { CreateFusionView(std::nullopt); }),
            .SetAnimation = Guard([this](const ModelAnimParam& anim) { SetAnimation(anim); }),
        });
    };
    // Back leads to the list even when the scene was opened straight at a cat.
    WindowController::CreateUI<UICatDetailView>("CatDetailView", this, onLoaded,
                                                Guard([this] { CreateCatInventory(); }));
}

// Rank-up and ascension mirror each other: the `other` callback of each opens the opposite window
// through HandOver, for the slot the window passes. Rank-up also reports its slot through
// updateCurrentSlot, so closing it returns to the right cat.
void SceneCatDetail::CreateCatUpRank(uint32_t slot) {
    const auto onLoaded = [this, slot](const Handle<UICatUpRank>& window) {
        if (!OnWindowLoaded("cat_up_rank", std::nullopt, static_cast<bool>(window))) {
            return;
        }
        window->Setup({
            .catSlot = slot,
            .other = Guard([this](uint32_t cat) { HandOver([this, cat] { CreateCatAscension(cat); }); }),
            .playUpgradeFx = Guard([this] { PlayCatUpgradeAnimation(catLevelUpFx); }),
            .SetAnimation = Guard([this](const ModelAnimParam& anim) { SetAnimation(anim); }),
            .updateCurrentSlot = Guard([this](uint32_t cat) { currentSlot = cat; }),
        });
        // The tutorial starts after Setup, when the window already shows its cat.
        PlayTutorialIfActive("tutorial_up_rank");
    };
    WindowController::CreateUI<UICatUpRank>("CatUpRank", this, onLoaded, Guard([this] { BackToDetail(); }));
}

void SceneCatDetail::CreateCatAscension(uint32_t slot) {
    const auto onLoaded = [this, slot](const Handle<UICatAscension>& window) {
        if (!OnWindowLoaded("cat_ascension", std::nullopt, static_cast<bool>(window))) {
            return;
        }
        window->Setup({
            .catSlot = slot,
            .other = Guard([this](uint32_t cat) { HandOver([this, cat] { CreateCatUpRank(cat); }); }),
            .playUpgradeFx = Guard([this] { PlayCatUpgradeAnimation(catLevelUpFx); }),
            .SetAnimation = Guard([this](const ModelAnimParam& anim) { SetAnimation(anim); }),
        });
    };
    // Closing goes to currentSlot, not to the slot this window was opened with.
    WindowController::CreateUI<UICatAscension>("CatAscension", this, onLoaded,
                                               Guard([this] { BackToDetail(); }));
}

// Two effects are handed over, one for a gained level and one for gained experience; the window
// decides which to play.
void SceneCatDetail::CreateCatUpLevel(uint32_t slot) {
    const auto onLoaded = [this, slot](const Handle<UICatUpLevel>& window) {
        if (!OnWindowLoaded("cat_up_level", std::nullopt, static_cast<bool>(window))) {
            return;
        }
        window->Setup({
            .catSlot = slot,
            .playLevelUpFx = Guard([this] { PlayCatUpgradeAnimation(catLevelUpFx); }),
            .playExpUpFx = Guard([this] { PlayCatUpgradeAnimation(catExpUpFx); }),
            .SetAnimation = Guard([this](const ModelAnimParam& anim) { SetAnimation(anim); }),
        });
    };
    WindowController::CreateUI<UICatUpLevel>("CatUpLevel", this, onLoaded, Guard([this] { BackToDetail(); }));
}

// The caller decides where closing leads. A slot chosen in the inventory goes on to
// CreateFusionView, which opens with it already filled in.
void SceneCatDetail::CreateInventoryView(Action onClose) {
    const auto onLoaded = [this](const Handle<UIInventory>& window) {
        if (OnWindowLoaded("inventory", std::nullopt, static_cast<bool>(window))) {
            window->SetupForPlayer(UIInventory::Tab::Item,
                                   Guard([this](std::optional<uint32_t> slot) { CreateFusionView(slot); }),
                                   BackToGacha());
        }
    };
    WindowController::CreateUI<UIInventory>(UIInventoryViewPath, this, onLoaded, std::move(onClose));
}

void SceneCatDetail::CreateFusionView(std::optional<uint32_t> index) {
    const auto onLoaded = [this, index](const Handle<UIFusion>& window) {
        if (OnWindowLoaded("fusion_equipment", std::vector{CurrencyType::Silver},
                           static_cast<bool>(window))) {
            UserData& user = Utility::CurrentUserData();
            window->Setup({
                .equipmentData = user.GetEquiupmentData(),
                .prefixSelectedIndex = index,
                .playFusionAnim =
                    Guard([this](Action onFinish, uint32_t rank, std::vector<uint32_t> ids, uint32_t effect) {
                        // The animation is given the scene and its header, so it works on more
                        // than the fusion window alone.
                        UIFusion::PlayEquipmentFusionAnimationm(std::move(onFinish), rank, std::move(ids),
                                                                effect, *this, header);
                    }),
                .checkInventory = Guard([this](Action allowed, Action onClose) {
                    CheckInventory(std::move(allowed), std::move(onClose));
                }),
                .openGacha = BackToGacha(),
            });
            window->FollowStacks(user, *state->param.Receiver);
        }
        PlayTutorialIfActive("tutorial_equipment_fusion");
    };
    WindowController::CreateUI<UIFusion>("Fusion", this, onLoaded, Guard([this] { BackToDetail(); }));
}

// The counts matter only as zero or not: equipment 3 and cat 0 mark equipment as full and cats as
// not full. The item count is ignored.
void SceneCatDetail::OnFullInventoryDialog(uint32_t /*itemFull*/, uint32_t equipmentFull, uint32_t catFull) {
    // On close, std::exchange empties onCloseFullInvDialog before the old action runs. The action
    // therefore runs once, and if it calls CheckInventory, the new action it stores is not wiped.
    CreateInventoryFullDialog(
        Utility::CurrentDialogBuilder(),
        {.IsCatFull = catFull != 0,
         .IsEquipmentFull = equipmentFull != 0,
         .OnInventory = Guard([this] { CreateInventoryView(Guard([this] { BackToDetail(); })); }),
         .OnClose = Guard([this] { CallIfSet(std::exchange(onCloseFullInvDialog, {})); })});
}

void SceneCatDetail::OnShop(const std::vector<wire::ShopNormalData>& shopNormal,
                            const std::vector<wire::ShopIAPData>& shopIAP,
                            const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab) {
    // A tab past the end opens the last page: a tab equal to PAGES becomes PAGES - 1. Without the
    // limit, the cast could give a page that does not exist.
    const auto page = static_cast<Utility::ShopType>(std::min<uint32_t>(tab, UIShop::PAGES - 1));
    Utility::CreateShop(shopNormal, shopIAP, shopAttribute, Utility::CurrentRemoteShopIap().GetRemote(),
                        header, this, Guard([this] { BackToDetail(); }), page,
                        Guard([this](uint32_t /*feature*/, Action allowed, Action onClose) {
                            CheckInventory(std::move(allowed), std::move(onClose));
                        }));
}

// Nothing is checked here: the action runs at once, and a full inventory shows up later as the
// server's OnDialogInventoryFull reply. `onClose` waits for that dialog, and a later call replaces
// one that has not run. It is stored after `callback`, so it also overwrites anything `callback`
// stores.
void SceneCatDetail::CheckInventory(Action callback, Action onClose) {
    CallIfSet(callback);
    onCloseFullInvDialog = std::move(onClose);
}

// Unset when the lobby gave no way back, so the result can be tested before use.
Action SceneCatDetail::BackToGacha() const {
    const auto back = state->param.BackToPrevSceneWithParam;
    return back ? Action([back] { back(LobbyWindow::GACHA); }) : Action{};
}

// Stopping the old routine restarts the wait. With hand-overs at 0 and 3 seconds, the cat idles at
// 7 seconds, not at 4 in the middle of the second cheer.
void SceneCatDetail::HandOver(const Action& open) {
    open();
    // The window that cheered is gone before its cheer ends, so the scene ends it.
    toIdle.Stop();
    // The scene is passed as an argument, not captured, because a coroutine copies its parameters
    // into its frame, while the captures of this temporary lambda would be gone when it resumes.
    toIdle = StartRoutine([](SceneCatDetail* scene) -> Routine {
        co_await Seconds(CHEER_SECONDS);
        scene->SetAnimation({.type = CharacterAnimatorSelector::Type::IDLE});
    }(this));
}

void SceneCatDetail::CreateCharacterModel(const CharacterBuilder::CreateOption& option,
                                          CharacterBuilder::OnCat callback) {
    // The old cat goes at once, so it does not stand there while the new one is being built.
    ClearCatModel();
    characterBuilder->Create(option, this, [this, callback = std::move(callback)](Handle<Node> model) {
        if (const Handle<CharacterAnimatorSelector> selector =
                model->GetComponent<CharacterAnimatorSelector>()) {
            selector->SelectAnimator(CharacterAnimatorSelector::Type::IDLE);
        }
        // The parent is set first, because the local position and rotation that follow are
        // relative to it and place the cat on the stand.
        model->SetParent(catStand);
        model->SetLocalPosition({});
        model->SetLocalRotation({});
        // Another build may have finished meanwhile. If A and B are requested in a row, A arrives
        // and stands, then B arrives and this call removes A; without it, both would stand there.
        ClearCatModel();
        // Stored before the callback runs, so a callback that sets an animation reaches the new
        // cat.
        catModel = model;
        CallIfSet(callback, model);
    });
}

// The type picks the animator; the flags and the trigger count only for NORMAL, so an IDLE
// request, such as the one from HandOver, needs no other field.
void SceneCatDetail::SetAnimation(const ModelAnimParam& param) const {
    if (!catModel) {
        return;
    }
    if (const Handle<CharacterAnimatorSelector> selector =
            catModel->GetComponent<CharacterAnimatorSelector>()) {
        selector->SelectAnimator(param.type);
    }
    // Looked up after SelectAnimator, since that call can change which animator the cat uses.
    const Handle<Animator> animator = catModel->GetComponentInChildren<Animator>();
    if (animator && param.type == CharacterAnimatorSelector::Type::NORMAL) {
        animator->SetBool("IsPlaying", param.isPLaying);
        animator->SetBool("IsStand", param.isStand);
        // An empty name changes the two flags and fires no trigger.
        if (!param.anim.empty()) {
            animator->SetTrigger(param.anim);
        }
    }
}

// The handle is emptied after the node is destroyed, since other methods test it to see whether a
// cat is standing. With no cat, a call changes nothing.
void SceneCatDetail::ClearCatModel() {
    if (catModel) {
        catModel->Destroy();
    }
    catModel = {};
}

void SceneCatDetail::ChangeCharacterOutfit(uint32_t id) const {
    if (!catModel) {
        return;
    }
    // The subscription delivers a unique id, and the database turns it into the value the builder
    // expects.
    characterBuilder->ChangeOutfit(catModel,
                                   {.OutfitId = Utility::CurrentDatabase().GetValueFromUniqueId(id)});
}

// The effect is made as a child of the cat, then moved 0.5 along z from where it appeared, so z
// 1.0 becomes 1.5.
void SceneCatDetail::PlayCatUpgradeAnimation(const Template<>& fxTemplate) const {
    if (!catModel) {
        return;
    }
    const Handle<Node> fx = fxTemplate.Instantiate(catModel);
    fx->SetPosition(fx->Position() + Vec3{0, 0, FX_FORWARD});
}

// Asking for the active camera or one outside the list changes nothing.
void SceneCatDetail::SwitchVirtualCamera(uint32_t camNum) {
    if (camNum == currentCamera || camNum >= virtualCameras.size()) {
        return;
    }
    // The starting index 1 can itself lie outside a short list. With a single camera, switching to
    // 0 finds nothing to turn off and only turns camera 0 on.
    if (currentCamera < virtualCameras.size()) {
        virtualCameras[currentCamera]->SetActive(false);
    }
    virtualCameras[camNum]->SetActive(true);
    currentCamera = camNum;
}

}  // namespace qf
