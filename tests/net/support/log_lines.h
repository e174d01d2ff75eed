/// Collects what is logged while it lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace qf::test {

class LogLines : public Lifetime {
public:
    explicit LogLines(LogType type) {
        Log::Subscribe(this, [this, type](const LogEntry& entry) {
            if (entry.type == type) {
                lines.push_back(entry.message);
            }
        });
    }

    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

}  // namespace qf::test
