/// A list whose items each have a row on screen: the list, its model and their controller in one member.
///
///     rows.Bind(content, rowTemplate, [](MailRow& row, const Mail& mail) { row.Setup(mail); });
///     rows.Show(mails);
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/kit/lists/data_view_controller.h"

namespace qf {

template <class T>
class DataView : public Vusk::UIKit::ObservableList<T> {
public:
    /// Call it once. `show` takes a `Row&` and an item.
    template <class Row, class ShowItem>
    void Bind(Handle<Node> container, Template<Row> rowTemplate, ShowItem show) {
        model.BindData(*this);
        controller.emplace(std::move(container));
        controller->SetDataViewFactory(
            [rowTemplate](const Handle<Node>& parent) { return NodeOf(*rowTemplate.Instantiate(parent)); });
        controller->SetDataViewUpdate([show](const Handle<Node>& view, const T& item) {
            show(*NodeOrComponent<Row>(view.Get()), item);
        });
        controller->SetDataModel(model);
    }

    /// Replaces all items, and makes their rows anew.
    void Show(std::vector<T> shown) {
        this->Clear();
        for (T& item : shown) {
            this->Add(std::move(item));
        }
    }

private:
    static Handle<Node> NodeOf(Node& row) { return row; }
    static Handle<Node> NodeOf(Component& row) { return row.GetNode(); }

    Vusk::UIKit::BindDataModel<T> model;
    std::optional<Vusk::UIKit::DataViewController<T>> controller;
};

}  // namespace qf
