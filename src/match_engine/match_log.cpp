/*
 * Builds the text of diagnostic lines from players, challenges and numbers. Contest extends the
 * line of Registration, and both name players through Name.
 */
#include "match_engine/match_log.h"

#include <array>
#include <charconv>

#include "match_engine/player/player.h"

namespace qf::MatchLog {
namespace {

std::string Name(const Player* player) {
    if (!player) {
        return "P()";
    }
    return "P" + std::to_string(player->GetNumber()) + "(" + std::to_string(player->GetTeam().team) + ")";
}

/// The shortest text that reads back as the same value, whatever the locale.
std::string Number(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 always suffice and the
    // error code needs no check.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace

std::string Action(const Player& player) {
    return Name(&player) + " consume action " + std::string(Utils::GetActionString(player.GetAction()));
}

std::string Registration(const Player& player, Challenge challenge) {
    return Name(&player) + " challenge " + std::string(Utils::GetChallengeString(challenge));
}

// A contest reads like "P3(0) challenge ... P5(1) compare rate 0.5 and 0.25", with the result on a
// second line. A null p1 appears as "P()".
std::string Contest(const Player& p0, const Player* p1, Challenge challenge, double rate, double roll,
                    bool hasWon) {
    return Registration(p0, challenge) + " " + Name(p1) + " compare rate " + Number(rate) + " and " +
           Number(roll) + "\nresult: " + (hasWon ? "True" : "False");
}

std::string OfTeam(int team, const std::string& log) {
    return "[Team " + std::to_string(team) + "]: " + log;
}

}  // namespace qf::MatchLog
