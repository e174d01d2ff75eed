/*
 * Runs text commands that change the caller's account. Obey answers the clients' requests and
 * checks the developer option, which RunCommand itself does not, so code that calls RunCommand
 * directly bypasses that check. RunCommand splits the text at white space, and its first word
 * picks the action: the fixed verbs first, then the names of Purse, then those of RewardTypeRaw.
 */
#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "engine/base/enum_names.h"
#include "match_engine/const.h"
#include "server/features/features.h"
#include "server/game/cats.h"
#include "server/game/inventory.h"
#include "server/game/match.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

using Words = std::vector<std::string>;

constexpr auto USAGE =
    "gold|silver|fusion|story_ticket|arena_ticket|sweep_ticket AMOUNT; "
    "item|equipment|unique|furniture|cat ID [COUNT [RANK]]; energy POINTS; level LEVEL; clear STAGES; "
    "tutorial [ID [STEP]]";

int Number(const Words& words, size_t position) {
    const std::string& word = AtSlot(words, position);
    int number = -1;
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number: "12x" stops early, and "-5" is negative. A number too large
    // for int leaves the -1 in place and is refused too, so callers can cast the result to
    // unsigned types.
    Require(parsed.ptr == word.data() + word.size() && number >= 0);
    return number;
}

void SetEnergies(Call& call, int energy) {
    for (uint32_t slot = 0; const wire::Cat& cat : call.account.inventory.cats) {
        // ChangeEnergy takes a difference: for a target of 80, a cat at 50 gets 30 and one at 95
        // gets -15.
        ChangeEnergy(call, slot++, int64_t{energy} - cat.energy);
    }
}

void SetLevels(Call& call, int level) {
    Require(level >= 1 && level <= Qen::Const::MAX_LEVEL);
    for (uint32_t slot = 0; wire::Cat & cat : call.account.inventory.cats) {
        cat.level = static_cast<uint32_t>(level);
        // Progress towards the next level starts afresh, and growth is brought up to date before
        // the client gets the cat.
        cat.exp = 0;
        UpdateGrowth(call, cat);
        call.Send(reply::UpdateInventoryCat{slot++, cat});
    }
}

/// Makes the story's first stages the cleared ones, without their rewards.
void ClearStages(Call& call, size_t count) {
    // Refused during a match, so that progress does not change under it.
    Require(call.Record<Match>().phase == Match::NONE);
    call.account.clearedStages.clear();
    for (const auto& [id, world] : call.database.GetWorldEntry()) {
        call.account.map = id;
        // With worlds of 10 stages, a count of 25 stores 10, 10 and 5 and leaves the map at the
        // third world. A count of 20 stores 10, 10 and 0, so the world after a finished one is
        // opened as well. A count beyond the last stage fills every world.
        call.account.clearedStages.push_back(static_cast<uint32_t>(std::min(count, world.StageData.size())));
        if (count < world.StageData.size()) {
            break;
        }
        count -= world.StageData.size();
    }
    SendStoryProgress(call);
}

template <class Request>
void Obey(Call& call, const Request& request) {
    if (!call.realm.options.developer) {
        return call.Send(reply::DebugError{"The server was started without --developer."});
    }
    if (request.command == "help") {
        return call.Send(reply::Debug{USAGE});
    }
    RunCommand(call, request.command);
    call.Send(reply::Debug{"ok"});
}

}  // namespace

void RunCommand(Call& call, const std::string& command) {
    std::istringstream stream(command);
    const Words words(std::istream_iterator<std::string>(stream), {});
    const std::string& verb = AtSlot(words, 0);
    if (verb == "energy") {
        SetEnergies(call, Number(words, 1));
    } else if (verb == "level") {
        SetLevels(call, Number(words, 1));
    } else if (verb == "clear") {
        ClearStages(call, static_cast<size_t>(Number(words, 1)));
    } else if (verb == "tutorial") {
        // The bare verb passes an empty id, which ends the tutorial.
        SetTutorial(call, words.size() > 1 ? words[1] : "",
                    words.size() > 2 ? static_cast<uint32_t>(Number(words, 2)) : 0);
    } else if (const std::optional<Purse> purse = ParseEnum<Purse>(verb)) {
        // These names parse as a Purse too, but cannot be earned by command.
        Require(purse != Purse::Count && purse != Purse::StoryTicketLimit &&
                purse != Purse::ArenaTicketLimit);
        Earn(call, *purse, static_cast<uint32_t>(Number(words, 1)));
    } else {
        const std::optional<RewardTypeRaw> type = ParseEnum<RewardTypeRaw>(verb);
        Require(type.has_value());
        // Count and rank default to 1, so "furniture ID 3" grants three of rank 1.
        Grant(call, {{.Type = *type,
                      .Id = AtSlot(words, 1),
                      .Quantity = words.size() > 2 ? Number(words, 2) : 1,
                      .Rank = words.size() > 3 ? Number(words, 3) : 1}});
    }
}

void AddCommands(Handlers& handlers) {
    handlers.Add(Obey<request::DevCmd>);
    handlers.Add(Obey<request::GmCmd>);
}

}  // namespace qf::server
