#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qf {

/// How a half starts, or resumes.
struct SoccerOptions {
    int startTeam = 0;
    uint32_t tick = 0;
    uint32_t randomSeed = 0;
    uint32_t team0Score = 0;
    uint32_t team1Score = 0;
    std::function<void(const std::string& log)> OnLog;  ///< Hears who contests the ball; may be empty.
};

}  // namespace qf
