/// What the server sends about story map, matches, arena and developer commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::reply {

struct Start1stHalf {
    static constexpr MessageKind KIND{5000, "Start1stHalf"};

    uint32_t stage = 0;
    InGameTeam team1;
    InGameTeam team2;
    uint32_t seed = 0;
    std::vector<uint32_t> items;
    uint32_t resume = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.stage), self.team1, self.team2, U32(self.seed), U8(self.items), U8(self.resume));
    }
};

struct ManageTeam {
    static constexpr MessageKind KIND{5001, "ManageTeam"};

    uint32_t stage = 0;
    std::vector<uint32_t> team1;
    InGameTeam team2;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    std::vector<uint32_t> team1_energy;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.stage), U16(self.team1), self.team2, U16(self.formation), U8(self.instruction),
               U8(self.items), U8(self.score_team1), U8(self.score_team2), U8(self.team1_energy));
    }
};

struct Start2ndHalf {
    static constexpr MessageKind KIND{5002, "Start2ndHalf"};

    uint32_t stage = 0;
    InGameTeam team1;
    InGameTeam team2;
    uint32_t seed = 0;
    std::vector<uint32_t> items;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    uint32_t resume = 0;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.stage), self.team1, self.team2, U32(self.seed), U8(self.items), U8(self.score_team1),
               U8(self.score_team2), U8(self.resume), self.report);
    }
};

struct EndGame {
    static constexpr MessageKind KIND{5003, "EndGame"};

    uint32_t stage = 0;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    RewardResult result;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.stage), U8(self.score_team1), U8(self.score_team2), self.result, self.report);
    }
};

struct UpdateMap {
    static constexpr MessageKind KIND{5004, "UpdateMap"};

    std::string map_id;
    uint32_t current_stage = 0;

    static void Describe(auto& self, auto&& fields) { fields(self.map_id, U8(self.current_stage)); }
};

struct EndGameSweep {
    static constexpr MessageKind KIND{5005, "EndGameSweep"};

    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(self.result); }
};

struct EndGameGiveup : NoFields {
    static constexpr MessageKind KIND{5006, "EndGameGiveup"};
};

struct UnlockedMap {
    static constexpr MessageKind KIND{5007, "UnlockedMap"};

    std::vector<std::string> maps;

    static void Describe(auto& self, auto&& fields) { fields(self.maps); }
};

struct MultiPlayerMatchList {
    static constexpr MessageKind KIND{6000, "MultiPlayerMatchList"};

    uint32_t round = 0;
    uint32_t rank = 0;
    std::vector<PlayerInfoArena> players;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.round), U32(self.rank), self.players); }
};

struct StartArena1stHalf {
    static constexpr MessageKind KIND{6001, "StartArena1stHalf"};

    std::string opponent_display_name;
    UserBadge opponent_badge;
    InGameTeam team1;
    InGameTeam team2;
    uint32_t seed = 0;
    std::vector<uint32_t> items;
    uint32_t resume = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(self.opponent_display_name, self.opponent_badge, self.team1, self.team2, U32(self.seed),
               U8(self.items), U8(self.resume));
    }
};

struct ManageArenaTeam {
    static constexpr MessageKind KIND{6002, "ManageArenaTeam"};

    std::string opponent_display_name;
    UserBadge opponent_badge;
    std::vector<uint32_t> team1;
    InGameTeam team2;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;
    std::vector<uint32_t> items;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    std::vector<uint32_t> team1_energy;

    static void Describe(auto& self, auto&& fields) {
        fields(self.opponent_display_name, self.opponent_badge, U16(self.team1), self.team2,
               U16(self.formation), U8(self.instruction), U8(self.items), U8(self.score_team1),
               U8(self.score_team2), U8(self.team1_energy));
    }
};

struct StartArena2ndHalf {
    static constexpr MessageKind KIND{6003, "StartArena2ndHalf"};

    std::string opponent_display_name;
    UserBadge opponent_badge;
    InGameTeam team1;
    InGameTeam team2;
    uint32_t seed = 0;
    std::vector<uint32_t> items;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    uint32_t resume = 0;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(self.opponent_display_name, self.opponent_badge, self.team1, self.team2, U32(self.seed),
               U8(self.items), U8(self.score_team1), U8(self.score_team2), U8(self.resume), self.report);
    }
};

struct EndGameArena {
    static constexpr MessageKind KIND{6004, "EndGameArena"};

    std::string opponent_display_name;
    UserBadge opponent_badge;
    uint32_t score_team1 = 0;
    uint32_t score_team2 = 0;
    RewardResult result;
    std::string report;

    static void Describe(auto& self, auto&& fields) {
        fields(self.opponent_display_name, self.opponent_badge, U8(self.score_team1), U8(self.score_team2),
               self.result, self.report);
    }
};

struct ArenaHistoryData {
    static constexpr MessageKind KIND{6005, "ArenaHistoryData"};

    std::vector<ArenaHistory> data;

    static void Describe(auto& self, auto&& fields) { fields(self.data); }
};

struct PlayArena {
    static constexpr MessageKind KIND{6006, "PlayArena"};

    InGameTeam team;

    static void Describe(auto& self, auto&& fields) { fields(self.team); }
};

struct EndGameArenaGiveup : NoFields {
    static constexpr MessageKind KIND{6007, "EndGameArenaGiveup"};
};

struct Debug {
    static constexpr MessageKind KIND{9000, "Debug"};

    std::string message;

    static void Describe(auto& self, auto&& fields) { fields(self.message); }
};

struct DebugError {
    static constexpr MessageKind KIND{9001, "DebugError"};

    std::string message;

    static void Describe(auto& self, auto&& fields) { fields(self.message); }
};

}  // namespace qf::wire::reply
