/// The square slot that every list of things the player has, or may get, is made of.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/game/cat_detail.h"
#include "ui/game/home_gen_slot.h"
#include "ui/game/rank.h"
#include "ui/kit/images/asset_loading.h"

namespace qf {

enum class SlotType { Item, Equipment, Cat, Unique };

class SlotScript : public Component {
public:
    /// What is left out stays as the slot shows it.
    struct Param {
        std::optional<std::string> name{};
        /// Shown from 2 upwards.
        uint32_t quantity = 0;
        /// 0 hides the stars.
        uint32_t rank = 0;
        std::optional<Rarity> rarity{};
        std::optional<uint32_t> level{};
        std::optional<CatClass> catClass{};
        std::vector<FurnitureData::HomeGenerate> homeGenerateList{};
    };

    enum class Notification { ENERGY, INTERACT, IN_TEAM };

    void Describe(Fields& fields) override;

    // What it shows
    void Setup(const Param& param);
    void SetImage(Ref<Sprite> sprite);
    /// `SetImage` as a callback for a loader.
    SpriteSetter ImageSetter();
    Handle<Image> GetImage() const { return itemImg->GetImage(); }
    void SetAddSprite() { itemImg->SetImage(addSprite); }
    void SetClass(std::optional<CatClass> catClass);
    void SetQuantityText(std::string text);
    void SetRankLayoutSize(int size) { uiRank->SetRankLayoutSize(size); }
    /// Adds one more picture behind the slot's own.
    void SetCatImageV2(Ref<Sprite> sprite);
    void ClearSlot();
    void ShowNoti(const std::set<Notification>& entries);
    /// Scales the stars, badges and figures to the slot's width. It also happens whenever that changes.
    void AutoAdjustComponentSize();
    void Destroy() { DestroyNode(); }

    // What it does
    void SetInteractable(bool flag) { button->Interatable(flag); }
    void SetLockSlot(bool isLock);
    void SetBtnAction(Action action, bool setAddSprite = false);
    void ClearHoldAction() { button->ClearHoldListender(); }

    // These open a detail dialog on a hold or, without `useHold`, on a click. `name` and `desc` are keys.
    void SetHoldToViewDetail(std::string name, std::string desc, uint32_t rank, bool useHold = true);
    /// For items, whose rank is not shown, and equipment.
    void SetHoldToViewDetailById(SlotType type, uint32_t id, uint32_t rank = 0, bool useHold = true);
    /// Shows what the player's slot holds now; an empty one changes nothing.
    void SetHoldToViewDetailBySlot(SlotType type, uint32_t slot);
    void SetHoldToViewCatDetail(std::function<UserData::CatData()> onGetCatData);
    void SetHoldToViewCatDetail(CatDetail cat, bool useHold = true);
    void SetClickToViewCatDetail(CatDetail cat) { SetHoldToViewCatDetail(std::move(cat), false); }

protected:
    void Start() override;

private:
    void AddHomeGenBadge(FurnitureData::HomeGenerate generate);
    void Bind(Action action, bool useHold);
    void CreateCatDetailDialog(const CatDetail& cat) const;

    Template<> detailDialogTemplate{"Prefabs/Dialogs/DetailDialog"};
    Template<> catDetailDialogTemplate{"Prefabs/Dialogs/CatDetailDialog"};
    Handle<LocalizedTextBase> nameText;
    Handle<UIAssetLoading> itemImg;
    /// The parents of these two labels are their frames.
    Handle<LocalizedTextBase> quantityText;
    /// What `quantityText` shows, which a detail dialog shows too.
    std::string quantityShown;
    Handle<LocalizedTextBase> levelText;
    Handle<UIRank> uiRank;
    Ref<Sprite> addSprite;
    bool useAddSpriteDefault = false;
    Handle<ButtonManager> button;
    Handle<Node> lockObj;
    Handle<Node> catImageV2Parent;
    // By `Notification`, `CatClass` and `Rarity`.
    std::vector<Handle<Node>> notiEntries;
    std::vector<Handle<Node>> classObj;
    std::vector<Handle<Node>> bgRarityObj;
    Template<UIHomeGenSlot> homeGenSlotTemplate;
    Handle<Node> homeGenSlotParent;

    bool isSetedImg = false;
};

}  // namespace qf
