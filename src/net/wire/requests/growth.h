/// What the client sends about homes, home generators and cat growth.
#pragma once

#include <cstdint>
#include <vector>

#include "net/wire/message.h"
#include "net/wire/records.h"

namespace qf::wire::request {

struct UpdateHome {
    static constexpr MessageKind KIND{2600, "UpdateHome"};

    uint32_t slot = 0;
    HomeParam home;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot), self.home); }
};

struct DeleteHome {
    static constexpr MessageKind KIND{2601, "DeleteHome"};

    uint32_t slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.slot)); }
};

struct ActiveHome {
    static constexpr MessageKind KIND{2602, "ActiveHome"};

    uint32_t home_active_slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.home_active_slot)); }
};

struct HomeGenClaim {
    static constexpr MessageKind KIND{2650, "HomeGenClaim"};

    uint32_t id = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id)); }
};

struct HomeGenTimeTrigger {
    static constexpr MessageKind KIND{2651, "HomeGenTimeTrigger"};

    uint32_t id = 0;

    static void Describe(auto& self, auto&& fields) { fields(U16(self.id)); }
};

struct CatUpRank {
    static constexpr MessageKind KIND{2700, "CatUpRank"};

    uint32_t src1_slot = 0;            ///< The cat that ranks up.
    std::vector<uint32_t> src2_slots;  ///< The cats that it uses up.

    static void Describe(auto& self, auto&& fields) { fields(U8(self.src1_slot), U8(self.src2_slots)); }
};

struct CatAscension {
    static constexpr MessageKind KIND{2800, "CatAscension"};

    uint32_t cat_slot = 0;
    std::vector<uint32_t> item_slots;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.cat_slot), U8(self.item_slots)); }
};

struct CatUpLevel {
    static constexpr MessageKind KIND{2900, "CatUpLevel"};

    uint32_t cat_slot = 0;
    std::vector<uint32_t> item_slots;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.cat_slot), U8(self.item_slots)); }
};

struct CatUpLevelPreview {
    static constexpr MessageKind KIND{2901, "CatUpLevelPreview"};

    uint32_t cat_slot = 0;
    std::vector<uint32_t> item_slots;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.cat_slot), U8(self.item_slots)); }
};

struct ExpToMax {
    static constexpr MessageKind KIND{2902, "ExpToMax"};

    uint32_t cat_slot = 0;

    static void Describe(auto& self, auto&& fields) { fields(U8(self.cat_slot)); }
};

}  // namespace qf::wire::request
