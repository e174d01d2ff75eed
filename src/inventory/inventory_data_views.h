/// Keep a grid of slots in step with a list of the player's items, equipment or unique items; a slot that
/// is switched on reports its entry.
#pragma once

#include <functional>
#include <optional>

#include "data/store/slots.h"
#include "ui/game/slot_script.h"
#include "ui/kit/lists/data_view_controller.h"

namespace qf {

class ResourceLoader;

template <class Data>
class InventoryDataView : public Component {
public:
    using OnClick = std::function<void(const Data&)>;

    /// `loader` may be null: then the slots show no pictures.
    void Setup(Vusk::UIKit::ObservableList<Data>& model, Template<SlotScript> slotTemplate, OnClick onClick,
               const ResourceLoader* loader);

private:
    void UpdateData(const Handle<Node>& view, const Data& entry) const;

    Vusk::UIKit::BindDataModel<Data> bound;
    std::optional<Vusk::UIKit::DataViewController<Data>> controller;
    OnClick onClick;
    const ResourceLoader* loader = nullptr;
};

using ItemDataview = InventoryDataView<UserData::ItemData>;
using EquipmentDataview = InventoryDataView<UserData::EquipmentData>;
using UniqueDataview = InventoryDataView<UserData::UniqueData>;

}  // namespace qf
