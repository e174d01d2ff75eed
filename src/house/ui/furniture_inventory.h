/// The window in which the player decorates the current room: the owned furniture with how many are free, the
/// themes, a filter by kind, a sort by what a piece gives a generator, the floor budget and the generators'
/// rates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cats/selection/selection_entries.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/template.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class CatHouse;
class Database;
class ResourceLoader;
class SlotScript;
class UserData;

class UIFurnitureInventory : public Component {
public:
    enum class SortType { ALL, ID1, ID2, ID3, ID4 };

    struct Param {
        UserData* userData = nullptr;
        const Database* database = nullptr;
        const ResourceLoader* resourceLoader = nullptr;
        Handle<CatHouse> catHouse;
        /// The openers ask for a confirmation first.
        Action onClearFurniture;
    };

    /// The floor budget of a room.
    static constexpr uint32_t GROUND_LIMIT = 40;

    /// The order of two pieces by the points they give one generator; furniture without them counts 0.
    static int SortFurnitureByValue(const Database& database, const ItemFurnitureSelectionEntry& a,
                                    const ItemFurnitureSelectionEntry& b, uint32_t buffId, bool ascending);
    /// How many of an owned stack are not placed in any of the player's homes.
    static int64_t FreeCount(const UserData& userData, const ItemFurnitureSelectionEntry& entry);

    /// The clear action of both openers: asks first, then empties the room.
    static Action ConfirmClear(Handle<CatHouse> house);

    void Describe(Fields& fields) override;
    void Setup(Param param);

protected:
    void OnDestroyed() override;

private:
    void CreateUI();
    void CreateThemeUI();
    void ClearGrid();
    Handle<Node> AddSlot(std::string name);
    void Refresh();
    void ShowPanel(bool shown);
    void UpdateOrder();
    void UpdateSortMenu();
    void SelectSort(size_t index);

    Template<Node> slotTemplate;
    Handle<Node> furnitureParent;
    std::vector<Handle<Toggle>> toggleList;
    Handle<Toggle> themeToggle;
    Handle<Node> content;
    Handle<ButtonManager> showBtn;
    Handle<ButtonManager> hideBtn;
    Handle<ButtonManager> clearBtn;
    Handle<ButtonManager> shopBtn;
    Handle<LocalizedTextBase> groundAvailableText;
    std::vector<Handle<LocalizedTextBase>> buffTextList;
    Handle<ButtonManager> orderBtn;
    Handle<ButtonManager> sortBtn;
    std::vector<Handle<Toggle>> sortToggleList;
    Handle<Node> sortingLabel;
    Handle<Node> ascendingObj;
    Handle<Node> descendingObj;
    Handle<Node> sortArrowUpObj;
    Handle<Node> sortArrowDownObj;
    Handle<Node> sortListObj;
    Param param;
    std::vector<Handle<Node>> objList;
    int currentFilter = 0;
    bool isAscending = false;
    bool isSortMenuOn = false;
    SortType currentSortType = SortType::ALL;
};

}  // namespace qf
