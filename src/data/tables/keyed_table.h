// A table whose rows are found by key and walked, as (key, row) pairs, in the order of its file.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace qf {

template <class Key, class Row>
class KeyedTable {
public:
    using value_type = std::pair<Key, Row>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    /// False, and nothing changes, when the key is taken.
    bool TryAdd(Key key, Row row) {
        if (!positions.emplace(key, rows.size()).second) {
            return false;
        }
        rows.emplace_back(std::move(key), std::move(row));
        return true;
    }

    /// Null when there is no such row. The pointer holds until the next row is added.
    const Row* Find(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &rows[found->second].second;
    }
    Row* Find(const Key& key) { return const_cast<Row*>(std::as_const(*this).Find(key)); }

    bool Contains(const Key& key) const { return positions.contains(key); }

    const_iterator begin() const { return rows.begin(); }
    const_iterator end() const { return rows.end(); }
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }

private:
    std::vector<value_type> rows;
    std::map<Key, std::size_t> positions;
};

}  // namespace qf
