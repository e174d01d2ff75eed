/// What the server sends about homes, home generators and cat growth.
#pragma once

#include <cstdint>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::reply {

struct SetHome {
    static constexpr MessageKind KIND{2600, "SetHome"};

    uint32_t home_active_slot = 0;
    std::vector<HomeData> homes;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.home_active_slot), self.homes); }
};

struct UpdateHome {
    static constexpr MessageKind KIND{2601, "UpdateHome"};

    uint32_t slot = 0;
    HomeData home;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.home); }
};

struct HomeGen {
    static constexpr MessageKind KIND{2650, "HomeGen"};

    std::vector<HomeGenData> homes;

    static void Describe(auto& self, auto&& fields) { fields(self.homes); }
};

struct UpdateHomeGenPoint {
    static constexpr MessageKind KIND{2651, "UpdateHomeGenPoint"};

    uint32_t id = 0;
    uint32_t point = 0;
    uint32_t received_reward = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.id), U16(self.point), U8(self.received_reward));
    }
};

struct UpdateHomeGenPointPerRound {
    static constexpr MessageKind KIND{2652, "UpdateHomeGenPointPerRound"};

    uint32_t id = 0;
    uint32_t point_per_round = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id), U16(self.point_per_round)); }
};

struct UpdateHomeGenValue {
    static constexpr MessageKind KIND{2653, "UpdateHomeGenValue"};

    uint32_t id = 0;
    uint32_t value = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id), U16(self.value)); }
};

struct UpdateHomeGenTime {
    static constexpr MessageKind KIND{2654, "UpdateHomeGenTime"};

    uint32_t id = 0;
    uint64_t remain = 0;  ///< Seconds.

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id), Vu64(self.remain)); }
};

struct HomeGenResult {
    static constexpr MessageKind KIND{2655, "HomeGenResult"};

    RewardResult result;

    static void Describe(auto& self, auto&& fields) { fields(self.result); }
};

struct CatUpRankResult {
    static constexpr MessageKind KIND{2700, "CatUpRankResult"};

    uint32_t cat_id = 0;
    uint32_t rank = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.cat_id), U8(self.rank)); }
};

struct CatAscensionResult {
    static constexpr MessageKind KIND{2800, "CatAscensionResult"};

    uint32_t cat_id = 0;
    uint32_t rank = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.cat_id), U8(self.rank)); }
};

struct CatUpLevelResult {
    static constexpr MessageKind KIND{2900, "CatUpLevelResult"};

    uint32_t cat_id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.cat_id), U8(self.level), U16(self.exp));
    }
};

struct CatUpLevelPreviewResult {
    static constexpr MessageKind KIND{2901, "CatUpLevelPreviewResult"};

    uint32_t cat_id = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t exp_max = 0;
    std::vector<uint32_t> stats;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.cat_id), U8(self.level), U16(self.exp), U32(self.exp_max), U16(self.stats));
    }
};

struct ExpToMax {
    static constexpr MessageKind KIND{2902, "ExpToMax"};

    uint32_t exp = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.exp)); }
};

}  // namespace qf::wire::reply
