#pragma once

// The one sort of the match engine. Ties are common and decide who gets the ball, so the order in which
// this algorithm leaves them is part of the rules; `std::sort` would differ between libraries.

#include <bit>
#include <cstddef>
#include <memory>
#include <utility>

namespace qf::Utils {

/// An introspective sort. All ranges include both of their ends.
template <typename T, typename GoesAfter>
class ListSorter {
public:
    ListSorter(T* keys, GoesAfter goesAfter) : keys(keys), goesAfter(goesAfter) {}

    void Sort(int low, int high, int depthLimit) {
        while (high - low + 1 > SMALL_RANGE) {
            if (depthLimit == 0) {
                HeapSort(low, high);
                return;
            }
            --depthLimit;
            const int pivot = Partition(low, high);
            Sort(pivot + 1, high, depthLimit);
            high = pivot - 1;
        }
        SortSmall(low, high);
    }

private:
    static constexpr int SMALL_RANGE = 16;

    void SwapIfGreater(int i, int j) {
        if (goesAfter(keys[i], keys[j])) {
            std::swap(keys[i], keys[j]);
        }
    }

    void SortThree(int first, int second, int third) {
        SwapIfGreater(first, second);
        SwapIfGreater(first, third);
        SwapIfGreater(second, third);
    }

    void SortSmall(int low, int high) {
        const int size = high - low + 1;
        if (size == 2) {
            SwapIfGreater(low, high);
        } else if (size == 3) {
            SortThree(low, low + 1, high);
        } else {
            InsertionSort(low, high);
        }
    }

    void InsertionSort(int low, int high) {
        for (int i = low; i < high; ++i) {
            const T moving = keys[i + 1];
            int j = i;
            for (; j >= low && !goesAfter(moving, keys[j]); --j) {
                keys[j + 1] = keys[j];
            }
            keys[j + 1] = moving;
        }
    }

    int Partition(int low, int high) {
        const int middle = low + (high - low) / 2;
        SortThree(low, middle, high);
        const T pivot = keys[middle];
        std::swap(keys[middle], keys[high - 1]);

        // The scans check their bounds because NaN keys, or ties that go before, would not stop them.
        int left = low;
        int right = high - 1;
        while (left < right) {
            do {
                ++left;
            } while (left < high - 1 && !goesAfter(keys[left], pivot));
            do {
                --right;
            } while (right > low && !goesAfter(pivot, keys[right]));
            if (left < right) {
                std::swap(keys[left], keys[right]);
            }
        }
        std::swap(keys[left], keys[high - 1]);
        return left;
    }

    void HeapSort(int low, int high) {
        const int size = high - low + 1;
        for (int node = size / 2; node >= 1; --node) {
            SiftDown(keys + low, node, size);
        }
        for (int last = size; last > 1; --last) {
            std::swap(keys[low], keys[low + last - 1]);
            SiftDown(keys + low, 1, last - 1);
        }
    }

    /// Nodes are numbered from 1.
    void SiftDown(T* heap, int node, int size) {
        const T sinking = heap[node - 1];
        while (node <= size / 2) {
            int child = 2 * node;
            if (child < size && !goesAfter(heap[child - 1], heap[child])) {
                ++child;
            }
            if (goesAfter(sinking, heap[child - 1])) {
                break;
            }
            heap[node - 1] = heap[child - 1];
            node = child;
        }
        heap[node - 1] = sinking;
    }

    T* keys;
    GoesAfter goesAfter;
};

/// Sorts a contiguous list. `goesAfter(a, b)` says whether a belongs after b; there is no "equal", and
/// its answer for a tie (`>=` or `>`) changes where ties end up.
template <typename List, typename GoesAfter>
void Sort(List& list, GoesAfter goesAfter) {
    const size_t size = list.size();
    if (size >= 2) {
        const int depthLimit = 2 * static_cast<int>(std::bit_width(size));
        ListSorter(std::to_address(list.begin()), goesAfter).Sort(0, static_cast<int>(size) - 1, depthLimit);
    }
}

}  // namespace qf::Utils
