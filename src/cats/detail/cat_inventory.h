/// The list of the player's cats, with how many more the account may hold.
#pragma once

#include <functional>
#include <vector>

#include "cats/selection/sort_and_filter.h"
#include "data/store/user_data.h"
#include "ui/game/slot_script.h"
#include "ui/kit/dialogs/empty_list.h"
#include "ui/kit/lists/data_view.h"

namespace qf {

class ResourceLoader;

/// Keeps a grid of cat slots in step with a list of cats.
class CatDataView : public Component {
public:
    using OnClick = std::function<void(const UserData::CatData&)>;
    using IsCatInTeam = std::function<bool(uint64_t id)>;

    /// `isCatInTeam` may be unset: then no slot is marked as in a team.
    void Setup(Vusk::UIKit::ObservableList<UserData::CatData>& model, Template<SlotScript> slotTemplate,
               OnClick onClick, const ResourceLoader& loader, IsCatInTeam isCatInTeam);

private:
    void UpdateData(SlotScript& slot, const UserData::CatData& cat) const;

    Vusk::UIKit::BindDataModel<UserData::CatData> bound;
    std::optional<Vusk::UIKit::DataViewController<UserData::CatData>> controller;
    OnClick onClick;
    const ResourceLoader* loader = nullptr;
    IsCatInTeam isCatInTeam;
};

class UICatInventory : public Component {
public:
    struct Param {
        int catMaxCapacity = 0;
        std::vector<UserData::CatData> catDataList;
        Action onDestroy{};
        std::function<void(uint32_t slot)> viewCatDetail{};
        /// Returns to the lobby's gacha; may be unset.
        Action BackToGacha{};
        /// Returns to the lobby's story; may be unset.
        Action BackToStory{};
        CatDataView::IsCatInTeam isCatInTeam{};
    };

    void Describe(Fields& fields) override;
    void Setup(Param setup);
    /// The player's whole list, which the sort bar then orders and filters.
    void UpdateCatList(const std::vector<UserData::CatData>& list);
    /// What the grid shows, in this order.
    void UpdateCatData(const std::vector<UserData::CatData>& list);

private:
    void OnDestroyed() override { CallIfSet(param.onDestroy); }

    Template<SlotScript> slotTemplate;
    Handle<Node> dataView;
    Handle<UIEmptyList> uiEmptyList;
    Handle<LocalizedTextBase> capacityText;

    Param param;
    Vusk::UIKit::ObservableList<UserData::CatData> cats;
    Handle<UICatSortAndFilter> sorter;
};

}  // namespace qf
