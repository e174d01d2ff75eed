/// What the client sends about story map, matches, arena and developer commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::request {

struct ChangeMap {
    static constexpr MessageKind KIND{5000, "ChangeMap"};

    std::string map_id;

    // Hands the fields to the visitor in one call, and their order in that call is the order of
    // the message, so moving, adding or dropping one changes what the receiver has to read. Since
    // self is deduced, the same list works on a const message and on a mutable one.
    static void Describe(auto& self, auto&& fields) { fields(self.map_id); }
};

// The stage is named here and not again in End1stHalf, Play2ndHalf or End2ndHalf, so the receiver
// has to keep it from this message to place the later ones.
struct PlaySinglePlayer {
    static constexpr MessageKind KIND{5001, "PlaySinglePlayer"};

    uint32_t stage = 0;
    std::vector<uint32_t> team;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;

    static void Describe(auto& self, auto&& fields) {
        // The members are 32 bits wide in memory, but the wrappers name a narrower width for the
        // wire: U8 has room for 0 to 255 and U16 for 0 to 65535. A stage of 300 is a valid
        // uint32_t and still does not fit, so check values against this list and not against the
        // member types.
        fields(U8(self.stage), U16(self.team), U16(self.formation), U8(self.instruction), U8(self.items));
    }
};

// Sends the line-up back along with the score and the items and energy used, whereas End2ndHalf
// sends only the latter three and the report.
struct End1stHalf {
    static constexpr MessageKind KIND{5002, "End1stHalf"};

    std::vector<uint32_t> team;
    std::vector<uint32_t> used_items;
    std::vector<uint32_t> used_energy;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        // The formation comes after the used items and energy here, while in the Play messages it
        // directly follows the team, so the lists cannot be copied from one to the other.
        fields(U16(self.team), U8(self.used_items), U8(self.used_energy), U16(self.formation),
               U8(self.instruction), U8(self.score_team1), U8(self.score_team2), self.report);
    }
};

// Has the fields of PlaySinglePlayer without the stage, in the same order and widths, which lets
// the team, formation, instruction and items change between the halves.
struct Play2ndHalf {
    static constexpr MessageKind KIND{5003, "Play2ndHalf"};

    std::vector<uint32_t> team;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.team), U16(self.formation), U8(self.instruction), U8(self.items));
    }
};

// Carries no team, formation or instruction, so those of the second half are known only from
// Play2ndHalf.
struct End2ndHalf {
    static constexpr MessageKind KIND{5004, "End2ndHalf"};

    std::vector<uint32_t> used_items;
    std::vector<uint32_t> used_energy;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.used_items), U8(self.used_energy), U8(self.score_team1), U8(self.score_team2),
               self.report);
    }
};

struct PlaySinglePlayerSweep {
    static constexpr MessageKind KIND{5005, "PlaySinglePlayerSweep"};

    uint32_t stage = 0;
    uint32_t round = 0;  ///< The number of rounds.

    // The round count gets 16 bits where the stage gets 8, so one sweep can ask for more than 255
    // rounds.
    static void Describe(auto& self, auto&& fields) { fields(U8(self.stage), U16(self.round)); }
};

// A message without fields takes its description from NoFields and adds just its KIND, so the kind
// number is all that it tells the receiver.
struct GiveupSinglePlayer : NoFields {
    static constexpr MessageKind KIND{5006, "GiveupSinglePlayer"};
};

struct MultiPlayerRequest : NoFields {
    static constexpr MessageKind KIND{6000, "MultiPlayerRequest"};
};

struct MultiPlayerPlay {
    static constexpr MessageKind KIND{6001, "MultiPlayerPlay"};

    uint32_t team_slot = 0;
    uint32_t result = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.team_slot), U8(self.result)); }
};

struct MultiPlayerRefresh : NoFields {
    static constexpr MessageKind KIND{6002, "MultiPlayerRefresh"};
};

// Matches PlaySinglePlayer field for field, except that the opponent's slot stands first in place
// of the stage.
struct PlayArena {
    static constexpr MessageKind KIND{6003, "PlayArena"};

    uint32_t opponent_team_slot = 0;
    std::vector<uint32_t> team;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.opponent_team_slot), U16(self.team), U16(self.formation), U8(self.instruction),
               U8(self.items));
    }
};

// Has the same fields, order and widths as End1stHalf and differs in its KIND alone, so a change
// to one layout does not reach the other by itself.
struct EndArena1stHalf {
    static constexpr MessageKind KIND{6004, "EndArena1stHalf"};

    std::vector<uint32_t> team;
    std::vector<uint32_t> used_items;
    std::vector<uint32_t> used_energy;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.team), U8(self.used_items), U8(self.used_energy), U16(self.formation),
               U8(self.instruction), U8(self.score_team1), U8(self.score_team2), self.report);
    }
};

// Names neither an opponent slot nor a history entry, so it reads the same after PlayArena and
// after PlayArenaRevenge.
struct PlayArena2ndHalf {
    static constexpr MessageKind KIND{6005, "PlayArena2ndHalf"};

    std::vector<uint32_t> team;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.team), U16(self.formation), U8(self.instruction), U8(self.items));
    }
};

struct EndArena2ndHalf {
    static constexpr MessageKind KIND{6006, "EndArena2ndHalf"};

    std::vector<uint32_t> used_items;
    std::vector<uint32_t> used_energy;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.used_items), U8(self.used_energy), U8(self.score_team1), U8(self.score_team2),
               self.report);
    }
};

struct RequestArenaHistory : NoFields {
    static constexpr MessageKind KIND{6007, "RequestArenaHistory"};
};

struct RequestPlayArena {
    static constexpr MessageKind KIND{6008, "RequestPlayArena"};

    uint32_t team_slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.team_slot)); }
};

// Points at a past match by its history id, which gets the full 32 bits, unlike the 8-bit team
// slot in RequestPlayArena.
struct RequestPlayArenaRevenge {
    static constexpr MessageKind KIND{6009, "RequestPlayArenaRevenge"};

    uint32_t history_id = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.history_id)); }
};

// Repeats the history id of RequestPlayArenaRevenge in front of the line-up; the rest equals
// PlayArena after its opponent slot.
struct PlayArenaRevenge {
    static constexpr MessageKind KIND{6010, "PlayArenaRevenge"};

    uint32_t history_id = 0;
    std::vector<uint32_t> team;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;

    static void Describe(auto& self, auto&& fields) {
        fields(U32(self.history_id), U16(self.team), U16(self.formation), U8(self.instruction),
               U8(self.items));
    }
};

struct GiveupArena : NoFields {
    static constexpr MessageKind KIND{6011, "GiveupArena"};
};

struct DevCmd {
    static constexpr MessageKind KIND{9000, "DevCmd"};

    std::string command;

    static void Describe(auto& self, auto&& fields) { fields(self.command); }
};

// Has the same single text field as DevCmd, so only the kind number, 9001 against 9000, tells the
// two apart.
struct GmCmd {
    static constexpr MessageKind KIND{9001, "GmCmd"};

    std::string command;

    static void Describe(auto& self, auto&& fields) { fields(self.command); }
};

}  // namespace qf::wire::request
