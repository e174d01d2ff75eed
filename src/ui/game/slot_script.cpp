/*
 * Fills a slot with a picture, figures, stars and marks, and binds what a press on it does. Setup
 * shows the data, while the picture comes separately through SetImage, often from a loader. The
 * SetHoldToView methods all end in Bind, which stores an action that opens a detail dialog. That
 * dialog takes its picture from the slot at the moment it opens, so it matches what the player
 * sees.
 */
#include "ui/game/slot_script.h"

#include <utility>

#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/state/loads.h"
#include "core/state/lookups.h"
#include "engine/canvas/layout.h"
#include "ui/game/detail_dialog.h"

namespace qf {

namespace {

/// Shows a figure with its frame; an empty one hides the frame.
void ShowFramed(const Handle<LocalizedTextBase>& label, std::string text) {
    // A slot without this label skips it. The text is tested before it is moved away, as it may be
    // empty afterwards.
    if (label) {
        label->GetNode().Parent()->SetActive(!text.empty());
        label->SetNonLocalizedText(std::move(text));
    }
}

}  // namespace

QF_COMPONENT(SlotScript);

void SlotScript::Describe(Fields& fields) {
    fields("detailDialogTemplate", detailDialogTemplate);
    fields("catDetailDialogTemplate", catDetailDialogTemplate);
    fields("nameText", nameText);
    fields("itemImg", itemImg);
    fields("quantityText", quantityText);
    fields("levelText", levelText);
    fields("uiRank", uiRank);
    fields("addSprite", addSprite);
    fields("useAddSpriteDefault", useAddSpriteDefault);
    fields("button", button);
    fields("lockObj", lockObj);
    fields("catImageV2Parent", catImageV2Parent);
    fields("notiEntries", notiEntries);
    fields("classObj", classObj);
    fields("bgRarityObj", bgRarityObj);
    fields("homeGenSlotTemplate", homeGenSlotTemplate);
    fields("homeGenSlotParent", homeGenSlotParent);
}

void SlotScript::Start() {
    // Start may come after the slot was filled. The flag keeps the default picture from covering
    // one that is set or still loading.
    if (useAddSpriteDefault && !isSetedImg) {
        SetAddSprite();
    }
}

void SlotScript::Setup(const Param& param) {
    // Set although no picture is given here, since one may arrive later through SetImage.
    isSetedImg = true;
    // A quantity of 0 or 1 gives an empty text, which hides the frame and leaves the detail dialog
    // without a number.
    quantityShown = param.quantity > 1 ? Utility::NumberFormat(param.quantity) : "";
    ShowFramed(quantityText, quantityShown);
    // Unlike the optional values below, the rank is applied on every call, so leaving it out
    // removes earlier stars.
    uiRank->Setup(param.rank);
    if (param.name && nameText) {
        nameText->SetPlayerText(*param.name);
    }
    if (param.level) {
        ShowFramed(levelText, std::to_string(*param.level));
    }
    SetClass(param.catClass);
    if (param.rarity) {
        ShowOnly(bgRarityObj, static_cast<std::size_t>(*param.rarity));
    }
    for (const FurnitureData::HomeGenerate& generate : param.homeGenerateList) {
        AddHomeGenBadge(generate);
    }
}

void SlotScript::AddHomeGenBadge(FurnitureData::HomeGenerate generate) {
    const Handle<UIHomeGenSlot> badge = homeGenSlotTemplate.Instantiate(homeGenSlotParent);
    // Hidden while the icon loads. The callback copies the handle and the figures, since it may
    // run after this method has returned.
    badge->SetActive(false);
    Utility::LoadHomeGenIcon(generate.id, badge, [badge, generate](Ref<Sprite> icon) {
        badge->Setup(std::move(icon), generate.point);
    });
}

void SlotScript::SetImage(Ref<Sprite> sprite) {
    isSetedImg = true;
    itemImg->SetImage(std::move(sprite));
}

SpriteSetter SlotScript::ImageSetter() {
    return Guard([this](Ref<Sprite> sprite) { SetImage(std::move(sprite)); });
}

void SlotScript::SetClass(std::optional<CatClass> catClass) {
    if (catClass) {
        ShowOnly(classObj, static_cast<std::size_t>(*catClass));
    }
}

void SlotScript::SetQuantityText(std::string text) {
    quantityShown = text;
    ShowFramed(quantityText, std::move(text));
}

void SlotScript::SetCatImageV2(Ref<Sprite> sprite) {
    // Copies the picture's whole node, so the new sprite goes to the copy and the slot's own
    // picture stays as it is.
    Instantiate(itemImg->GetNode(), catImageV2Parent)
        ->GetComponent<UIAssetLoading>()
        ->SetImage(std::move(sprite));
    catImageV2Parent->SetActive(true);
}

// Empties what Setup and SetImage show. The bound actions, the lock and the notification marks
// stay as they are.
void SlotScript::ClearSlot() {
    if (nameText) {
        nameText->SetNonLocalizedText("");
    }
    itemImg->SetImage(nullptr);
    quantityShown.clear();
    ShowFramed(quantityText, "");
    ShowFramed(levelText, "");
    uiRank->Clear();
    HideAll(classObj);
    HideAll(bgRarityObj);
}

void SlotScript::ShowNoti(const std::set<Notification>& entries) {
    for (std::size_t kind = 0; kind < notiEntries.size(); ++kind) {
        // The position in the list is the enum value: with ENERGY and IN_TEAM in the set, nodes 0
        // and 2 are on and node 1 is off.
        notiEntries[kind]->SetActive(entries.contains(static_cast<Notification>(kind)));
    }
}

void SlotScript::AutoAdjustComponentSize() {
    RebuildLayout(GetNode());
}

void SlotScript::SetLockSlot(bool isLock) {
    lockObj->SetActive(isLock);
    // This stops holds as well as clicks, so a locked slot opens no detail dialog.
    SetInteractable(!isLock);
}

void SlotScript::SetBtnAction(Action action, bool setAddSprite) {
    button->AddAndReplaceListener(std::move(action));
    if (setAddSprite) {
        SetAddSprite();
    }
}

void SlotScript::Bind(Action action, bool useHold) {
    // The button keeps one action for a hold and one for a click. Binding either replaces the
    // earlier one of its kind and leaves the other alone.
    if (useHold) {
        button->AddHoldListender(std::move(action));
    } else {
        SetBtnAction(std::move(action));
    }
}

void SlotScript::SetHoldToViewDetail(std::string name, std::string desc, uint32_t rank, bool useHold) {
    // Name, rank and description are copied now, but the picture and the quantity are read on
    // opening. An image that finishes loading after this call still appears in the dialog.
    const auto open = [this, param = UIDetailDialog::Param{std::move(name), rank, std::move(desc)}] {
        const auto dialog =
            Utility::MoveUIToMainCanvas(detailDialogTemplate.Instantiate())->GetComponent<UIDetailDialog>();
        dialog->Setup(param);
        dialog->SetImage(GetImage()->sprite);
        dialog->SetQuantity(quantityShown);
    };
    Bind(open, useHold);
}

void SlotScript::SetHoldToViewDetailById(SlotType type, uint32_t id, uint32_t rank, bool useHold) {
    // Other types fall through, and whatever was bound before stays bound.
    if (type == SlotType::Equipment) {
        const Database::EquipmentEntry entry = Utility::GetEquipmentEntryById(id);
        SetHoldToViewDetail(entry.Name(), entry.Description(), rank, useHold);
    } else if (type == SlotType::Item) {
        const Database::ItemEntry entry = Utility::GetItemEntryById(id);
        SetHoldToViewDetail(entry.Name(), entry.Description(), 0, useHold);
    }
}

// The player's slot is read during this call and not on the press, so a later change in it needs
// another call.
void SlotScript::SetHoldToViewDetailBySlot(SlotType type, uint32_t slot) {
    if (type == SlotType::Item) {
        if (const auto item = Utility::GetItemDataFromSlot(slot)) {
            SetHoldToViewDetail(item->Item.Name(), item->Item.Description(), 0);
        }
    } else if (type == SlotType::Equipment) {
        if (const auto piece = Utility::GetEquipmentDataFromSlot(slot)) {
            SetHoldToViewDetail(piece->Equipment.Name(), piece->Equipment.Description(), piece->Rank);
        }
    } else if (type == SlotType::Cat) {
        if (const auto cat = Utility::GetCattDataFromSlot(slot)) {
            SetHoldToViewCatDetail(CatDetail::Of(*cat));
        }
    }
}

void SlotScript::SetHoldToViewCatDetail(std::function<UserData::CatData()> onGetCatData) {
    // The getter runs on each hold, so the dialog shows the cat as it is then. The overload below
    // keeps the copy it was given.
    Bind([this, getCat = std::move(onGetCatData)] { CreateCatDetailDialog(CatDetail::Of(getCat())); }, true);
}

void SlotScript::SetHoldToViewCatDetail(CatDetail cat, bool useHold) {
    Bind([this, cat = std::move(cat)] { CreateCatDetailDialog(cat); }, useHold);
}

void SlotScript::CreateCatDetailDialog(const CatDetail& cat) const {
    const auto dialog =
        Utility::MoveUIToMainCanvas(catDetailDialogTemplate.Instantiate())->GetComponent<ICatDetailDialog>();
    dialog->Setup(cat);
    dialog->SetImage(GetImage()->sprite);
}

}  // namespace qf
