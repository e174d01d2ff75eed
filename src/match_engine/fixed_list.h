/*
 * Stores up to `CAPACITY` values in an array, with a count marking how many are live. Iteration,
 * search and comparison stop at the count, so slots beyond it are never seen through them. Copying
 * a list copies its whole array, used or not, so large capacities make copies dearer.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace qf {

/// A list with its storage inside it, so that a tick of the match allocates nothing.
template <typename T, size_t CAPACITY>
class FixedList {
public:
    using value_type = T;
    using const_iterator = const T*;

    FixedList() = default;

    FixedList(std::initializer_list<T> values) { Append(values); }

    void push_back(const T& value) {
        if (count == CAPACITY) {
            throw std::length_error("FixedList is full");
        }
        items[count++] = value;
    }

    template <typename Range>
    void Append(const Range& values) {
        for (const T& value : values) {
            push_back(value);
        }
    }

    // Leaves the old values in their slots until they are overwritten, so objects with destructors
    // release nothing here.
    void clear() { count = 0; }

    /// The values that `keep` accepts, in their order.
    template <typename Predicate>
    FixedList Filter(Predicate keep) const {
        FixedList kept;
        for (const T& value : *this) {
            if (keep(value)) {
                // Skips the full check: the result cannot hold more values than this list, which
                // has the same capacity.
                kept.items[kept.count++] = value;
            }
        }
        return kept;
    }

    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    // Unchecked, like `front`: the index must be below `size()`, or a stale or default value comes
    // back.
    T& operator[](size_t index) { return items[index]; }
    const T& operator[](size_t index) const { return items[index]; }
    const T& front() const { return items[0]; }

    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

    bool operator==(const FixedList& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::array<T, CAPACITY> items{};
    size_t count = 0;
};

}  // namespace qf
