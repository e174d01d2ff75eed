/// The controls with which the player filters and orders a list.
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/toggle.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

enum class SortType { SLOT, TYPE, QUANTITY, RANK, LEVEL, ENERGY, COMBAT_POWER };

class UISortAndFilterButton : public Component {
public:
    using SortType = qf::SortType;

    struct Param {
        Action DoFilter;
        Action DoOrder;
        std::function<bool()> IsAscending;
        std::function<void(SortType)> DoSort;
        /// In the order of the menu.
        std::vector<SortType> UsedSortType;
    };

    void Describe(Fields& fields) override;

    /// Reports `defaultSort` at once.
    void Setup(const Param& param, SortType defaultSort);
    void SetAscendingButton(bool isAscending);
    void SetSortButton(SortType type);
    void SetSortText(SortType type);

private:
    Toggle& ToggleOf(SortType type) const { return *sortToggleList.at(static_cast<std::size_t>(type)); }
    void ShowSortMenu(bool isOn);

    Handle<ButtonManager> filterBtn;
    Handle<ButtonManager> orderBtn;
    Handle<ButtonManager> sortBtn;
    /// By `SortType`.
    std::vector<Handle<Toggle>> sortToggleList;
    Handle<LocalizedTextBase> sortText;
    Handle<Node> ascendingObj;
    Handle<Node> descendingObj;
    Handle<Node> sortArrowUpObj;
    Handle<Node> sortArrowDownObj;
    Handle<Node> sortListObj;
};

/// The filter window of any list: the buttons below `choices` stand for the values of its filter, in order.
class UIFilterWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::function<void(int)>& onSelectFilter);

private:
    Handle<Node> choices;
};

}  // namespace qf
