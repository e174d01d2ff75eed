/*
 * Connects the sort bar's buttons and toggles to the callbacks of its owner, and the buttons of a
 * filter window to filter values. `Setup` wires everything first and then switches on the default
 * toggle, so the first report takes the same path as a player's choice: call `DoSort`, change the
 * caption, close the menu. The direction is the owner's state; the bar only asks for it.
 */
#include "cats/selection/sort_bar.h"

#include <array>

namespace qf {

namespace {

/// By `SortType`.
constexpr std::array SORT_NAMES{
    "title_sort_latest", "title_sort_type", "title_sort_quantity", "title_sort_rank_star", "level",
    "title_sort_energy", "title_cp"};

}  // namespace

QF_COMPONENT(UISortAndFilterButton);

void UISortAndFilterButton::Describe(Fields& fields) {
    fields("filterBtn", filterBtn);
    fields("orderBtn", orderBtn);
    fields("sortBtn", sortBtn);
    fields("sortToggleList", sortToggleList);
    fields("sortText", sortText);
    fields("ascendingObj", ascendingObj);
    fields("descendingObj", descendingObj);
    fields("sortArrowUpObj", sortArrowUpObj);
    fields("sortArrowDownObj", sortArrowDownObj);
    fields("sortListObj", sortListObj);
}

void UISortAndFilterButton::Setup(const Param& param, SortType defaultSort) {
    // Listeners are replaced, here and below, so a repeated `Setup` does not make one press act
    // twice.
    filterBtn->AddAndReplaceListener(param.DoFilter);
    // Flips first and asks afterwards, so that the icon shows the new direction.
    orderBtn->AddAndReplaceListener([this, param] {
        param.DoOrder();
        SetAscendingButton(param.IsAscending());
    });
    sortBtn->AddAndReplaceListener([this] { ShowSortMenu(!sortListObj->ActiveSelf()); });

    for (const SortType type : param.UsedSortType) {
        Toggle& toggle = ToggleOf(type);
        toggle.SetActive(true);
        // Moving each toggle to the end in turn leaves them in the order of `UsedSortType`.
        toggle.GetNode().SetAsLastSibling();
        toggle.onValueChanged.Remove(this);
        toggle.onValueChanged.Add(this, [this, type, sort = param.DoSort](bool isOn) {
            // The toggle that goes off reports too, and must not sort.
            if (isOn) {
                sort(type);
                SetSortText(type);
                ShowSortMenu(false);
            }
        });
    }
    SetAscendingButton(param.IsAscending());
    // Has to follow the loop, since the report depends on the listeners added there.
    SetSortButton(defaultSort);
}

void UISortAndFilterButton::SetAscendingButton(bool isAscending) {
    ascendingObj->SetActive(isAscending);
    descendingObj->SetActive(!isAscending);
}

void UISortAndFilterButton::SetSortButton(SortType type) {
    // Off and then on makes a change even of a toggle that was already on, so its listener still
    // reports.
    ToggleOf(type).SetIsOn(false);
    ToggleOf(type).SetIsOn(true);
}

void UISortAndFilterButton::SetSortText(SortType type) {
    // A sort added to `SortType` needs a name at the same position, or `at` throws.
    sortText->SetText(SORT_NAMES.at(static_cast<std::size_t>(type)));
}

void UISortAndFilterButton::ShowSortMenu(bool isOn) {
    sortListObj->SetActive(isOn);
    sortArrowDownObj->SetActive(isOn);
    sortArrowUpObj->SetActive(!isOn);
}

void UIFilterWindow::Bind(ButtonManager& button, int value, const OnSelectFilter& onSelectFilter) {
    // Needs a `UIDialog` on the window's own node.
    button.AddAndReplaceListener(
        GetComponent<UIDialog>()->ThenClose([onSelectFilter, value] { onSelectFilter(value); }));
}

void UIFilterWindow::Bind(const std::vector<Handle<ButtonManager>>& buttons, int first,
                          const OnSelectFilter& onSelectFilter) {
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // The buttons must stand in the order of the filter's values. With `first` at 17 the
        // fourth button reports 20, which the equipment list reads as rank 4.
        Bind(*buttons[index], first + static_cast<int>(index), onSelectFilter);
    }
}

}  // namespace qf
