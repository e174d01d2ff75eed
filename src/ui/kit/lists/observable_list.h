/// A list that tells its listeners of every change.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace qf::Vusk::UIKit {

// Keeps a vector and reports each change made through its methods as one ListChange with the
// affected items and their indices. The vector is edited first and the event raised afterwards, so
// listeners already see the new contents. An index that is out of range throws before anything is
// altered or reported.
enum class ListChangeKind { Add, Remove, Replace, Move, Reset };

template <class T>
struct ListChange {
    ListChangeKind Kind = ListChangeKind::Reset;
    std::vector<T> NewItems{};
    int NewStartingIndex = -1;
    std::vector<T> OldItems{};
    int OldStartingIndex = -1;
};

/// An index out of range throws.
template <class T>
class ObservableList {
public:
    ObservableList() = default;
    explicit ObservableList(std::vector<T> initial) : items(std::move(initial)) {}

    const std::vector<T>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }

    void Add(T item) {
        items.push_back(item);
        changed.InvokeOrThrow({ListChangeKind::Add, {std::move(item)}, Count() - 1});
    }

    void RemoveAt(int index) {
        changed.InvokeOrThrow({ListChangeKind::Remove, {}, -1, {Take(index)}, index});
    }

    void Set(int index, T item) {
        T old = std::exchange(items.at(index), item);
        changed.InvokeOrThrow({ListChangeKind::Replace, {std::move(item)}, index, {std::move(old)}, index});
    }

    void Move(int from, int to) {
        // Checked before Take shortens the list, since a throw after that would lose the item. The
        // target is an index in the finished list: moving 0 to 2 in a, b, c leaves b, c, and
        // inserting at 2 gives b, c, a.
        static_cast<void>(items.at(to));
        const T item = Take(from);
        items.insert(items.begin() + to, item);
        changed.InvokeOrThrow({ListChangeKind::Move, {item}, to, {item}, from});
    }

    void Clear() {
        items.clear();
        // The default change is a Reset with no items and indices of -1, so listeners do not learn
        // what was removed.
        changed.InvokeOrThrow({});
    }

    Event<const ListChange<T>&> changed;

private:
    T Take(int index) {
        T item = std::move(items.at(index));
        items.erase(items.begin() + index);
        return item;
    }

    std::vector<T> items;
};

}  // namespace qf::Vusk::UIKit
