/*
 * Runs the panel from which the player furnishes a room: a grid of owned furniture or themes, with
 * filter tabs, sorting and buff totals. Setup subscribes to the user data and the house, then
 * switches on the first tab, whose handler builds the first grid. Tabs, sort controls and data
 * updates change a few state fields and rebuild the whole grid from them, so no slot is updated in
 * place. Pressing a slot asks the house to spawn the furniture or set the theme. OnDestroyed drops
 * the subscriptions and ends the edit mode that Setup began.
 */
#include "house/ui/furniture_inventory.h"

#include <algorithm>
#include <utility>

#include "cats/selection/select_inventory_helper.h"
#include "core/loading/format.h"
#include "core/loading/resource_loader.h"
#include "core/state/lookups.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/store/user_data.h"
#include "data/tables/const_tables.h"
#include "house/cat_house.h"
#include "house/codec/home_codec.h"
#include "net/client/network_helper.h"
#include "ui/game/dialog_builder.h"
#include "ui/game/slot_script.h"

namespace qf {
namespace {

constexpr uint32_t FURNITURE_SHOP_TAB = 3;
/// The slot of the theme that nobody owns and everybody has.
constexpr uint32_t NO_THEME_SLOT = 50000;

// Gives 0 both for an item without furniture data and for furniture that lacks the buff, so these
// sort together at the low end. If a buff is listed twice, the last entry counts.
uint32_t PointOf(const Database& database, uint32_t itemId, uint32_t buffId) {
    uint32_t point = 0;
    if (const FurnitureData* data = database.GetFurnitureDataByItemId(itemId)) {
        for (const FurnitureData::HomeGenerate& gen : data->Gen) {
            if (gen.id == buffId) {
                point = gen.point;
            }
        }
    }
    return point;
}

void Show(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

}  // namespace

QF_COMPONENT(UIFurnitureInventory);

int UIFurnitureInventory::SortFurnitureByValue(const Database& database, const ItemFurnitureSelectionEntry& a,
                                               const ItemFurnitureSelectionEntry& b, uint32_t buffId,
                                               bool ascending) {
    // The points are unsigned, so they are made signed before the subtraction; otherwise 3 - 5
    // would wrap around. With 3 points for a and 5 for b the result is -2 ascending (a first) and
    // 2 descending (b first).
    const auto pa = static_cast<int>(PointOf(database, a.id, buffId));
    const auto pb = static_cast<int>(PointOf(database, b.id, buffId));
    return ascending ? pa - pb : pb - pa;
}

// Counts the placed pieces in all of the user's homes, not just the current one: 5 owned with 2 in
// one home and 1 in another leaves 2. The result is signed and isn't held at zero, so callers test
// for > 0.
int64_t UIFurnitureInventory::FreeCount(const UserData& userData, const ItemFurnitureSelectionEntry& entry) {
    int64_t placed = 0;
    for (const wire::HomeData& home : userData.GetHomeData()) {
        placed += std::ranges::count(home.prop, entry.slot, &wire::HomeProp::item_slot);
    }
    return static_cast<int64_t>(entry.quantity) - placed;
}

// Only builds the action; the dialog opens when the action is run, and the furniture is cleared
// when the player confirms. The action keeps its own handle, which is tested at that moment
// because the house may have gone while the dialog was open.
Action UIFurnitureInventory::ConfirmClear(Handle<CatHouse> house) {
    return [house = std::move(house)] {
        Utility::CurrentDialogBuilder().CreateConfirmDialog({
            .Title = "notice",
            .Content = "clear_furniture_confirm",
            .Confirm = "confirm",
            .Close = "cancel",
            .OnConfirm =
                [house] {
                    if (house) {
                        house->ClearFurniture();
                    }
                },
        });
    };
}

void UIFurnitureInventory::Describe(Fields& fields) {
    fields("slotTemplate", slotTemplate);
    fields("furnitureParent", furnitureParent);
    fields("toggleList", toggleList);
    fields("themeToggle", themeToggle);
    fields("content", content);
    fields("showBtn", showBtn);
    fields("hideBtn", hideBtn);
    fields("clearBtn", clearBtn);
    fields("shopBtn", shopBtn);
    fields("groundAvailableText", groundAvailableText);
    fields("buffTextList", buffTextList);
    fields("orderBtn", orderBtn);
    fields("sortBtn", sortBtn);
    fields("sortToggleList", sortToggleList);
    fields("sortingLabel", sortingLabel);
    fields("ascendingObj", ascendingObj);
    fields("descendingObj", descendingObj);
    fields("sortArrowUpObj", sortArrowUpObj);
    fields("sortArrowDownObj", sortArrowDownObj);
    fields("sortListObj", sortListObj);
}

void UIFurnitureInventory::Setup(Param next) {
    // Stored before the subscriptions, because their handlers read `param` when they rebuild the
    // grid.
    param = std::move(next);
    UserData& userData = *param.userData;
    userData.SubscribeOnUpdateHomeData(this, [this](const std::vector<wire::HomeData>&) { Refresh(); });
    // Of the two grids only the themes depend on the current room, through their check mark.
    // Furniture counts span all homes, so that grid is left alone.
    userData.SubscribeOnUpdateCatRoomIdx(this, [this](int) {
        if (currentFilter < 0) {
            CreateThemeUI();
        }
    });
    param.catHouse->SubscribeGroundAvailable(this, [this](const uint32_t& used) {
        groundAvailableText->SetText("room_ground_used_space", {used, GROUND_LIMIT});
    });
    // A buff without a generator (the demo house has none) shows no empty chip.
    const std::vector<wire::HomeGenData> generators = userData.GetHomeGenDataList();
    // Buff ids start at 1 and list positions at 0. With three texts and generators for ids 1 and
    // 3, the second chip is hidden. The text's parent is switched, so the whole chip goes and not
    // just its number.
    for (size_t i = 0; i < buffTextList.size(); ++i) {
        const auto id = static_cast<uint32_t>(i + 1);
        Show(buffTextList[i]->GetNode().Parent(),
             std::ranges::find(generators, id, &wire::HomeGenData::id) != generators.end());
    }
    for (const wire::HomeGenData& gen : generators) {
        userData.SubscribeHomeGenData(gen.id, this, [this](const wire::HomeGenData& data) {
            // Id 0 would wrap around to a huge index, and an id past the list has no text, so both
            // are ignored.
            if (data.id >= 1 && data.id <= buffTextList.size()) {
                buffTextList[data.id - 1]->SetText("home_gen_value", {data.point_per_round});
            }
        });
    }
    param.catHouse->OpenEditMode(true);

    for (size_t i = 0; i < toggleList.size(); ++i) {
        // The position of a tab becomes the filter: 0 shows all furniture, a higher number the
        // furniture type of that value, and -1 is kept for themes. The order of toggleList must
        // therefore follow the FurnitureType values.
        toggleList[i]->onValueChanged.Add(this, [this, i](bool on) {
            if (on) {
                currentFilter = static_cast<int>(i);
                CreateUI();
            }
        });
    }
    themeToggle->onValueChanged.Add(this, [this](bool on) {
        if (on) {
            currentFilter = -1;
            CreateThemeUI();
        }
    });
    if (!toggleList.empty()) {
        // Switched off first so that switching on is a real change even if the layout starts with
        // this tab on. The handlers must already be added, since this is what fills the grid the
        // first time.
        toggleList.front()->SetIsOn(false);
        toggleList.front()->SetIsOn(true);
    }

    hideBtn->AddListener([this] { ShowPanel(false); });
    showBtn->AddListener([this] { ShowPanel(true); });
    clearBtn->AddListener([this] { CallIfSet(param.onClearFurniture); });
    shopBtn->AddListener([] { NetworkHelper::SendShopRequest(FURNITURE_SHOP_TAB); });
    orderBtn->AddListener([this] {
        isAscending = !isAscending;
        UpdateOrder();
        // The theme grid isn't sorted, so it needs no rebuild; the new order applies when a
        // furniture tab is next opened.
        if (currentFilter >= 0) {
            CreateUI();
        }
    });
    sortBtn->AddListener([this] {
        isSortMenuOn = !isSortMenuOn;
        UpdateSortMenu();
    });
    ShowPanel(true);
    for (size_t i = 0; i < sortToggleList.size(); ++i) {
        sortToggleList[i]->onValueChanged.Add(this, [this, i](bool on) {
            if (on) {
                SelectSort(i);
            }
        });
    }
    if (!sortToggleList.empty()) {
        sortToggleList.front()->SetIsOn(true);
    }
    // Draws the arrows and the menu from the current fields, whether or not the toggle above ran
    // its handler.
    UpdateOrder();
    UpdateSortMenu();
}

void UIFurnitureInventory::OnDestroyed() {
    // Both tests cover a panel that is destroyed without Setup having run.
    if (param.userData != nullptr) {
        param.userData->UnsubscribeOnUpdateHomeData(this);
        param.userData->UnsubscribeOnUpdateCatRoomIdx(this);
        for (const wire::HomeGenData& gen : param.userData->GetHomeGenDataList()) {
            param.userData->UnsubscribeHomeGenData(gen.id, this);
        }
    }
    if (param.catHouse) {
        param.catHouse->UnsubscriberGroundAvailable(this);
        param.catHouse->OpenEditMode(false);
    }
}

void UIFurnitureInventory::Refresh() {
    if (currentFilter < 0) {
        CreateThemeUI();
    } else {
        CreateUI();
    }
}

void UIFurnitureInventory::ShowPanel(bool shown) {
    Show(content, shown);
    showBtn->SetActive(!shown);
    hideBtn->SetActive(shown);
}

void UIFurnitureInventory::UpdateOrder() {
    Show(ascendingObj, isAscending);
    Show(descendingObj, !isAscending);
}

void UIFurnitureInventory::UpdateSortMenu() {
    Show(sortListObj, isSortMenuOn);
    Show(sortArrowDownObj, isSortMenuOn);
    Show(sortArrowUpObj, !isSortMenuOn);
}

// The toggle's position is cast to SortType, and CreateUI casts that on to a buff id: position 2
// sorts by buff 2, unless that value is ALL. Reordering the toggles in the layout changes what
// they sort by.
void UIFurnitureInventory::SelectSort(size_t index) {
    isSortMenuOn = false;
    currentSortType = static_cast<SortType>(index);
    if (sortingLabel) {
        // The button shows a copy of the chosen toggle's own label, so the old copy has to go
        // first or the two would overlap.
        sortingLabel->DestroyChildren();
        if (const Handle<Node> label = sortToggleList[index]->GetNode().FindDeep("Label")) {
            const Handle<Node> copy = Instantiate(label, sortingLabel);
            copy->StretchToParent();
            copy->SetActive(true);
        }
    }
    UpdateSortMenu();
    if (currentFilter >= 0) {
        CreateUI();
    }
}

void UIFurnitureInventory::ClearGrid() {
    for (const Handle<Node>& slot : objList) {
        // A slot may have been destroyed elsewhere since it was added, which leaves an empty
        // handle here.
        if (slot) {
            slot->Destroy();
        }
    }
    objList.clear();
}

Handle<Node> UIFurnitureInventory::AddSlot(std::string name) {
    const Handle<Node> object = slotTemplate.Instantiate(furnitureParent);
    object->SetActive(true);
    object->name = std::move(name);
    // Recorded at once, so ClearGrid also removes an object that the caller then skips for having
    // no SlotScript.
    objList.push_back(object);
    return object;
}

void UIFurnitureInventory::CreateUI() {
    ClearGrid();
    const Database& database = *param.database;
    std::vector<ItemFurnitureSelectionEntry> entries =
        SelectInventoryHelper::ConvertItemFurnitureData(param.userData->GetFurnitureData());
    // ALL keeps the order in which the conversion delivers the entries, and isAscending then has
    // no effect.
    if (currentSortType != SortType::ALL) {
        const auto buffId = static_cast<uint32_t>(currentSortType);
        // The difference is turned into "a comes before b". Equal points must give false, as the
        // sort demands a strict order; the order among such entries isn't fixed and may change
        // between rebuilds.
        std::ranges::sort(entries, [&](const auto& a, const auto& b) {
            return SortFurnitureByValue(database, a, b, buffId, isAscending) < 0;
        });
    }
    for (const ItemFurnitureSelectionEntry& entry : entries) {
        // The inventory counts items, while the furniture table and SpawnFurniture use the
        // furniture id, so the item id is translated first.
        const auto furnitureId = static_cast<uint32_t>(Utility::GetFurnitureEntryById(entry.id).Value);
        const FurnitureData* data = database.TryGetFurnitureData(furnitureId);
        if (data == nullptr || (currentFilter != 0 && static_cast<int>(data->Type) != currentFilter)) {
            continue;
        }
        const Handle<Node> object = AddSlot("item_" + std::to_string(entry.id));
        const Handle<SlotScript> slot = object->GetComponent<SlotScript>();
        if (!slot) {
            continue;
        }
        param.resourceLoader->LoadItemImage(entry.image, slot, slot->ImageSetter());
        // The count is fixed when the slot is built, and the button below works with the same
        // number. It stays current because an update of the home data rebuilds the grid through
        // Refresh.
        const int64_t free = FreeCount(*param.userData, entry);
        slot->Setup({.homeGenerateList = data->Gen});
        slot->SetQuantityText(Utility::NumberFormat(free) + "/" + Utility::NumberFormat(entry.quantity));
        if (data->Interact) {
            slot->ShowNoti({SlotScript::Notification::INTERACT});
        }
        slot->SetBtnAction([this, free, furnitureId] {
            // With none free the house isn't asked at all, and the press does nothing. The window
            // is hidden only after a successful spawn, so a failed one leaves the player in the
            // inventory.
            if (free > 0 && param.catHouse->SpawnFurniture(furnitureId)) {
                WindowController::SetActive(false);
            }
        });
    }
}

void UIFurnitureInventory::CreateThemeUI() {
    ClearGrid();
    const UserData& userData = *param.userData;
    const UniqueEntries themes =
        SelectInventoryHelper::AddDefaultTheme(SelectInventoryHelper::FilterUniqueByType(
            SelectInventoryHelper::ConvertUniqueData(userData.GetUniqueData()), UniqueType::THEME));
    // A negative index counts as home 0. Without the max, -1 would become a huge unsigned number,
    // fail the range test below and mark the default slot instead of the first home's theme.
    const auto index = static_cast<size_t>(std::max(userData.GetCurrentHomeIndex(), 0));
    const uint32_t current =
        index < userData.GetHomeData().size() ? userData.GetHomeData()[index].theme_slot : NO_THEME_SLOT;
    for (const UniqueSelectionEntry& entry : themes) {
        const Handle<Node> object = AddSlot("theme_" + std::to_string(entry.id));
        const Handle<SlotScript> slot = object->GetComponent<SlotScript>();
        if (!slot) {
            continue;
        }
        param.resourceLoader->LoadUniqueImage(entry.image, slot, slot->ImageSetter());
        slot->Setup({});
        slot->SetBtnAction([this, themeSlot = entry.slot] {
            // The theme is looked up at the press, and a slot without an entry leaves the room as
            // it is.
            if (const std::optional<Database::UniqueEntry> unique =
                    Utility::GetUniqueEntryBySlot(themeSlot)) {
                param.catHouse->SetTheme(static_cast<uint32_t>(unique->Value));
            }
        });
        if (const Handle<Node> mark = object->FindDeep("checkmark")) {
            // Set for both outcomes, so the mark's state in the template doesn't matter.
            mark->SetActive(entry.slot == current);
        }
    }
}

}  // namespace qf
