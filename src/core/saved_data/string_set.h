/// A set of distinct strings that can be saved as text.
#pragma once

#include <set>
#include <string>

namespace qf::Vusk {

class StringSet {
public:
    void Add(std::string key) { set.insert(std::move(key)); }
    void Clear() { set.clear(); }

    /// The stored text of an array that holds each item once.
    std::string Save() const;

private:
    std::set<std::string> set;
};

}  // namespace qf::Vusk
