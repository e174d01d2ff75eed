// The lobby's inventory, and what it says when the server finds a list full.
#include "cats/fusion/cat_fusion.h"
#include "cats/fusion/equipment_fusion.h"
#include "cats/fusion/upgrade_hub.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "inventory/inventory_full_dialog.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "ui/game/cut_scene.h"
#include "ui/game/dialog_builder.h"

namespace qf {

// This is the hub between the main menu and the fusion windows: closing it leads to the menu, and
// the fusion windows opened from it lead back here.
void SceneLobby::CreateUpgradeView() {
    // The qf:: prefix is needed because the plain name is a member of the lobby, the path passed
    // to CreateUI below.
    const auto onLoaded = [this](const Handle<qf::UIUpgrade>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "upgrade", false);
        header->ShowCurrency({CurrencyType::Silver, CurrencyType::Gold});
        if (!window) {
            return;
        }
        window->Setup({
            // Training and rank-ups are done on the cat's own page.
            .TrainCat = Guard([this] { LoadSceneCatDetail(std::nullopt, OpenedUI::UPGRADE); }),
            .FusionCat = Guard([this] { CreateCatFusion(); }),
            .FusionEquipment = Guard([this] { CreateFusionView(std::nullopt); }),
        });
    };
    WindowController::CreateUI<qf::UIUpgrade>(UIUpgrade, this, onLoaded, Guard([this] { CreateMainMenu(); }));
}

void SceneLobby::CreateCatFusion() {
    // The header is changed before the window is tested, so title and currencies are right for
    // this view even if no window came.
    const auto onLoaded = [this](const Handle<UICatFusion>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "fusion_cat", false);
        header->ShowCurrency({CurrencyType::Fusion, CurrencyType::Silver, CurrencyType::Gold});
        if (!window) {
            return;
        }
        UserData& user = Utility::CurrentUserData();
        window->Setup({
            .catData = user.GetCatData(),
            .itemData = user.GetItemData(),
            .playFusionAnim =
                Guard([this](Action onFinish, const wire::CatAppearance& first,
                             const wire::CatAppearance& second, const UserData::CatData& result) {
                    PlayCatFusionAnimation(std::move(onFinish), first, second, result);
                }),
            .showDialogLockAppearanceDetail =
                [] {
                    Utility::CurrentDialogBuilder().CreateNoticeDialog("lock_appearance_detail_title",
                                                                       "lock_appearance_detail_content");
                },
            .openGacha = GotoGachaView,
        });
    };
    WindowController::CreateUI<UICatFusion>(UICatFusionPath, this, onLoaded,
                                            Guard([this] { CreateUpgradeView(); }));
}

// Three models are loaded side by side, the two cats that go in and the one that comes out, and
// the cut-scene starts when the last has arrived. The appearances and the result are taken by
// value because the callbacks use them long after the call.
void SceneLobby::PlayCatFusionAnimation(Action onFinish, wire::CatAppearance catAppearance1,
                                        wire::CatAppearance catAppearance2, UserData::CatData catResultData) {
    // The windows and the header are hidden at once, before the models load. The action returned
    // is kept for the end of the cut-scene, so the caller's onFinish is not called from here.
    const Action onEnd = HideWindowAndHeader(header, std::move(onFinish));
    struct Models {
        std::array<Handle<Node>, 3> cats;
        int loaded = 0;
    };
    // The models are shared between the three load callbacks and the cut-scene, which run after
    // this method has returned, so they cannot live on its stack.
    const auto models = std::make_shared<Models>();
    const Action play = Guard([this, models, onEnd, catAppearance1, catAppearance2, catResultData] {
        PlayCutScene(
            {.name = "CatFusionAnimation",
             .onStart =
                 [models, catAppearance1, catAppearance2, catResultData](const Handle<Node>& shown) {
                     // The scene is set up only if the cut-scene's node carries the component;
                     // without it the cut-scene still plays and onEnd still runs.
                     if (const Handle<CatFusionAnimation> scene = shown->GetComponent<CatFusionAnimation>()) {
                         scene->Setup(models->cats[1], models->cats[0], models->cats[2], catAppearance1.shape,
                                      catAppearance2.shape, catResultData.cat.appearance.shape,
                                      catResultData.cat.name, catResultData.cat.rank);
                     }
                 },
             .onEnd = onEnd},
            *this);
    });
    // The order fixes the slots in Models: 0 is the first cat, 1 the second and 2 the result. The
    // size must agree with the array in Models and with the count tested below.
    const std::array<wire::CatAppearance, 3> looks{catAppearance1, catAppearance2,
                                                   catResultData.cat.appearance};
    for (size_t index = 0; index < looks.size(); ++index) {
        CreateCharacterModel({.ModelId = looks[index].shape,
                              .FaceId = looks[index].face,
                              .SkinId = looks[index].texture,
                              .OutfitId = 0,
                              .Number = 0,
                              .HasCollider = false},
                             [models, index, play](Handle<Node> model) mutable {
                                 // Each model stays hidden while the others load, so that no cat
                                 // stands about in the lobby.
                                 model->SetActive(false);
                                 models->cats[index] = model;
                                 // The loads may finish in any order: the captured index picks the
                                 // slot, and the counter only tells how many are in. It goes 1, 2,
                                 // 3, and just the third arrival starts the animation.
                                 if (++models->loaded == 3) {
                                     play();
                                 }
                             });
    }
}

// The reply goes to the window open now. If the player has left the fusion window meanwhile, the
// handle is empty and the preview is dropped.
void SceneLobby::OnRecvCatFusionPreview(const std::vector<uint32_t>& statsMin,
                                        const std::vector<uint32_t>& statsMax) {
    if (const Handle<UICatFusion> window = WindowController::GetCurrentUI<UICatFusion>()) {
        window->OnPreviewResult(statsMin, statsMax);
    }
}

// As with the preview, the result needs an open fusion window; with another window in front
// nothing is shown from here.
void SceneLobby::OnRecvCatFusionResult(const wire::Cat& cat) {
    if (const Handle<UICatFusion> window = WindowController::GetCurrentUI<UICatFusion>()) {
        window->OnCatFusionResult({cat, 0});
    }
}

// The caller decides where closing leads, since the inventory is opened from several places: from
// equipment fusion it goes on to the main menu, from the full-inventory dialog to OpenUIReal.
void SceneLobby::CreateInventoryView(Action onClose, UIInventory::Tab tab) {
    const auto onLoaded = [this, tab](const Handle<UIInventory>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "inventory", false);
        if (!window) {
            return;
        }
        window->SetupForPlayer(tab, Guard([this](std::optional<uint32_t> slot) { CreateFusionView(slot); }),
                               GotoGachaView);
    };
    WindowController::CreateUI<UIInventory>(UIInventoryViewPath, this, onLoaded, std::move(onClose));
}

// The optional slot tells where the player came from. With a slot, the window starts with that
// item chosen and goes back to the inventory's item tab; without one, it goes back to the upgrade
// hub. Slot 0 counts as a slot, because the test is for a value being present.
void SceneLobby::CreateFusionView(std::optional<uint32_t> selectedIndex) {
    const auto onLoaded = [this, selectedIndex](const Handle<UIFusion>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "fusion_equipment", false);
        header->ShowCurrency({CurrencyType::Silver, CurrencyType::Gold});
        if (!window) {
            return;
        }
        UserData& user = Utility::CurrentUserData();
        window->Setup({
            .equipmentData = user.GetEquiupmentData(),
            .prefixSelectedIndex = selectedIndex,
            .playFusionAnim =
                Guard([this](Action onFinish, uint32_t rank, std::vector<uint32_t> ids, uint32_t effect) {
                    UIFusion::PlayEquipmentFusionAnimationm(
                        std::move(onFinish), rank, std::move(ids), effect, *this,
                        header);  // NOLINT(clang-analyzer-core.NonNullParamChecker)
                }),
            .checkInventory = Guard([this](Action allowed, Action onClose) {
                // No space is counted here: the fusion is allowed at once, and a full inventory is
                // reported by the server. The closing action is stored first so that it is in
                // place when that report comes. It shares its slot with the gacha's button action.
                onCloseFullInvDialog = std::move(onClose);
                CallIfSet(allowed);
            }),
            .openGacha = GotoGachaView,
        });
        // The window is set up with the current equipment first and only then follows changes to
        // it.
        window->FollowStacks(user, *Services().Receiver);
        PlayClientTutorial("tutorial_equipment_fusion");
    };
    // Both branches are turned into an Action because the conditional operator needs one common
    // type.
    const Action back = selectedIndex ? Action(Guard([this] {
        CreateInventoryView(Guard([this] { CreateMainMenu(); }), UIInventory::Tab::Item);
    }))
                                      : Action(Guard([this] { CreateUpgradeView(); }));
    WindowController::CreateUI<UIFusion>(UIFusionPath, this, onLoaded, back);
}

// The reply carries only an equipment id, so the entry is looked up in the database before the
// window gets the result. With no fusion window open the reply is dropped.
void SceneLobby::OnRecvFusionResult(uint32_t effect, uint32_t id, uint32_t rank) {
    if (const Handle<UIFusion> window = WindowController::GetCurrentUI<UIFusion>()) {
        window->OnFusionResult({Utility::CurrentDatabase().MapIdToEquipmentEntry(id), 0, 1, rank}, effect);
    }
}

// These handlers are registered with the lobby as owner and not with a window, since a full
// inventory can be reported for a gacha draw as well as for a fusion.
void SceneLobby::ListenForFullInventory() {
    Services().Receiver->OnEquipmentFusionResult.Add(
        this, [](uint32_t effect, uint32_t id, uint32_t rank) { OnRecvFusionResult(effect, id, rank); });
    Services().Receiver->OnDialogInventoryFull.Add(this,
                                                   [this](uint32_t item, uint32_t equipment, uint32_t cat) {
                                                       OnFullInventoryDialog(item, equipment, cat);
                                                   });
}

// The numbers are used only as flags, and the item number is not used: 3, 0 and 1 report full cats
// but not full equipment. The ways out lead to the equipment tab, to the cats, or back to what was
// interrupted. The stored action is taken out before it runs, so it runs once, and an empty one is
// skipped.
void SceneLobby::OnFullInventoryDialog(uint32_t /*itemFull*/, uint32_t equipmentFull, uint32_t catFull) {
    CreateInventoryFullDialog(
        Utility::CurrentDialogBuilder(),
        {.IsCatFull = catFull != 0,
         .IsEquipmentFull = equipmentFull != 0,
         .OnInventory = Guard(
             [this] { CreateInventoryView(Guard([this] { OpenUIReal(); }), UIInventory::Tab::Equipment); }),
         .OnEnterMyCat = Guard([this] { LoadSceneCatDetail(std::nullopt, state->openUI); }),
         .OnClose = Guard([this] { CallIfSet(std::exchange(onCloseFullInvDialog, {})); })});
}

}  // namespace qf
