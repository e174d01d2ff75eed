/*
 * Checks how a changing list reaches its listeners and its rows. `BindDataModel` repeats changes
 * of an `ObservableList` as events with an index, and `DataView` keeps one child node for each
 * item, in item order.
 */
#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "ui/kit/lists/data_view.h"

namespace qf {

namespace {

using namespace Vusk::UIKit;

TEST(BindDataModel, TurnsEachChangeIntoItemEvents) {
    ObservableList<char> source({'a', 'b'});
    BindDataModel<char> model;
    model.BindData(source);
    // Binding the same source again must not double the events: each change below is heard once.
    model.BindData(source);
    std::string heard;
    model.OnAddItem.Add(model, [&](int at, char item) { heard += fmt::format("+{}{} ", at, item); });
    model.OnUpdateItem.Add(model, [&](int at, char item) { heard += fmt::format("={}{} ", at, item); });
    model.OnRemoveItem.Add(model, [&](int at) { heard += fmt::format("-{} ", at); });
    model.OnClearItem.Add(model, [&] { heard += "clear"; });

    source.Add('c');
    // Heard as updates of the two ends, first place 2 with a, then place 0 with b.
    source.Move(0, 2);
    source.Set(1, 'x');
    source.RemoveAt(0);
    EXPECT_EQ(model.Data(), (std::vector{'x', 'a'}));
    source.Clear();
    EXPECT_EQ(heard, "+2c =2a =0b =1x -0 clear");
}

TEST(DataView, KeepsOneRowForEachItemInOrder) {
    Stage stage;
    const Handle<Node> list = Node::Create("List");
    const auto names = [&] {
        stage.Step();
        std::string all;
        for (const Handle<Node>& row : list->Children()) {
            all += row->name;
        }
        return all;
    };
    DataView<std::string> view;
    // Added before there is a list to fill; `Bind` must still make its row.
    view.Add("a");
    view.Bind(list, Template<>(Node::Create("Row")),
              [](Node& row, const std::string& item) { row.name = item; });
    EXPECT_EQ(names(), "a");

    view.Show({"x", "y", "z"});
    EXPECT_EQ(names(), "xyz");

    // From x, y, z these give y, z, then y, w, then y, w, v, with no step between them.
    view.RemoveAt(0);
    view.Set(1, "w");
    view.Add("v");
    EXPECT_EQ(names(), "ywv");
}

}  // namespace

}  // namespace qf
