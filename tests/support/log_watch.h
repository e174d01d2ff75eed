/// Fails the running test on any logged error, or warning of something missing, that it did not declare.
#pragma once

#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"

namespace qf {

class LogWatch : public Lifetime {
public:
    LogWatch();
    /// Fails for each expected entry that never came.
    ~LogWatch();

    /// Entries that contain `text` are fine from now on, and at least one must come.
    void Expect(std::string text) { declared.push_back({std::move(text), true}); }
    /// They are fine, and need not come.
    void Allow(std::string text) { declared.push_back({std::move(text), false}); }

    /// Whether any entry so far, of any kind, contained `text`.
    bool Saw(std::string_view text) const;
    /// How many entries so far contained `text`.
    int Count(std::string_view text) const;

private:
    struct Declared {
        std::string text;
        bool awaited = false;
    };

    void Check(const LogEntry& entry);

    std::vector<Declared> declared;
    std::vector<std::string> messages;
};

}  // namespace qf
