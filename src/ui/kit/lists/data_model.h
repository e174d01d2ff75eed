/// Models that turn the changes of a list into one event for each item.
#pragma once

#include <vector>

#include "ui/kit/lists/observable_list.h"

namespace qf::Vusk::UIKit {

// Owns a list, listens to its changes and passes them on as events with an index. `OnRemoveItem`
// gives the place the item had; the events with an item give the place where it is now.
template <class T>
class BaseDataModel : public Lifetime {
public:
    /// A snapshot.
    std::vector<T> Data() const { return list.Items(); }

    Event<int, const T&> OnUpdateItem;
    Event<int, const T&> OnAddItem;
    Event<int> OnRemoveItem;
    Event<> OnClearItem;

protected:
    /// Replaces the items without an event.
    void StartFrom(std::vector<T> items) {
        list = ObservableList<T>(std::move(items));
        list.changed.Add(this, [this](const ListChange<T>& change) { Update(change); });
    }

    ObservableList<T> list;

private:
    void Update(const ListChange<T>& change) {
        switch (change.Kind) {
            case ListChangeKind::Add:
                Raise(OnAddItem, change.NewStartingIndex);
                break;
            case ListChangeKind::Remove:
                // Only the index goes out, because the item is no longer in the list to be read.
                OnRemoveItem.InvokeOrThrow(change.OldStartingIndex);
                break;
            case ListChangeKind::Move:
                Raise(OnUpdateItem, change.NewStartingIndex);
                [[fallthrough]];
            case ListChangeKind::Replace:
                Raise(OnUpdateItem, change.OldStartingIndex);
                break;
            case ListChangeKind::Reset:
                // A reset has no index. Listeners read the model anew through `Data`, as
                // `DataViewController` does.
                OnClearItem.InvokeOrThrow();
                break;
        }
    }

    // Reads the item from the list itself, so the change must already be made when it is reported.
    // An index outside the list throws.
    void Raise(const Event<int, const T&>& event, int index) {
        // A copy, since a handler may change the list.
        const T item = list.Items().at(index);
        event.InvokeOrThrow(index, item);
    }
};

/// Mirrors a screen's list.
template <class T>
class BindDataModel : public BaseDataModel<T> {
public:
    void BindData(ObservableList<T>& source) {
        // Binding the same source twice would otherwise leave two listeners, and each change would
        // be made twice in the mirror.
        UnbindData(source);
        // The copy is taken right before following starts, so the indexes of later changes fit the
        // mirror.
        this->StartFrom(source.Items());
        source.changed.Add(this, [this](const ListChange<T>& change) { Follow(change); });
    }

    /// The mirror keeps its items.
    void UnbindData(ObservableList<T>& source) { source.changed.Remove(this); }

private:
    // Repeats a change of the source on the mirror, whose own `changed` event then leads to
    // `Update`. A removal at 2, for example, becomes `RemoveAt(2)` here and reaches listeners as
    // `OnRemoveItem` with 2. The indexes fit only while nothing else alters the mirror.
    void Follow(const ListChange<T>& change) {
        switch (change.Kind) {
            case ListChangeKind::Add:
                // Takes the first new item only, so a change must carry exactly one.
                this->list.Add(change.NewItems.front());
                break;
            case ListChangeKind::Remove:
                this->list.RemoveAt(change.OldStartingIndex);
                break;
            case ListChangeKind::Replace:
                this->list.Set(change.NewStartingIndex, change.NewItems.front());
                break;
            case ListChangeKind::Move:
                this->list.Move(change.OldStartingIndex, change.NewStartingIndex);
                break;
            case ListChangeKind::Reset:
                this->list.Clear();
                break;
        }
    }
};

}  // namespace qf::Vusk::UIKit
