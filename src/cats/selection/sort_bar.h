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

/// The filter window of a list: each of its buttons reports one value of the list's filter, then closes it.
class UIFilterWindow : public Component {
public:
    using OnSelectFilter = std::function<void(int)>;

    virtual void Setup(const OnSelectFilter& onSelectFilter) = 0;

protected:
    /// Replaces what the button did before.
    void Bind(ButtonManager& button, int value, const OnSelectFilter& onSelectFilter);
    /// Element i reports `first` + i.
    void Bind(const std::vector<Handle<ButtonManager>>& buttons, int first,
              const OnSelectFilter& onSelectFilter);
};

}  // namespace qf
