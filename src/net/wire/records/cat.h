/// The cats and teams that travel inside messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/field.h"

namespace qf::wire {

/// The indices that pick a cat's model, skin and face.
struct CatAppearance {
    static constexpr auto NAME = "CatAppearance";

    int32_t shape = 0;
    int32_t texture = 0;
    int32_t face = 0;

    static void Describe(auto& self, auto&& fields) {
        fields(U8(self.shape), U8(self.texture), U8(self.face));
    }
    bool operator==(const CatAppearance&) const = default;
};

/// A piece of equipment that a cat wears.
struct CatEquipment {
    static constexpr auto NAME = "CatEquipment";

    uint32_t id = 0;
    uint32_t rank = 0;

    static void Describe(auto& self, auto&& fields) { fields(U32(self.id), U8(self.rank)); }
    bool operator==(const CatEquipment&) const = default;
};

/// A cat that the player owns.
struct Cat {
    static constexpr auto NAME = "Cat";

    uint64_t id = 0;
    std::string name;
    uint32_t energy = 0;
    uint32_t level = 0;
    uint32_t exp = 0;      ///< Within the current level.
    uint32_t exp_max = 0;  ///< Needed for the next level.
    uint32_t rank = 0;
    uint32_t archetype = 0;
    CatAppearance appearance;
    std::vector<uint32_t> stats;
    std::vector<CatEquipment> equipments;

    static void Describe(auto& self, auto&& fields) {
        fields(Vu64(self.id), self.name, U32(self.energy), U16(self.level), U32(self.exp), U32(self.exp_max),
               U8(self.rank), U8(self.archetype), self.appearance, U16(self.stats), self.equipments);
    }
    bool operator==(const Cat&) const = default;
};

/// A cat as a reward shows it.
struct CatReward {
    static constexpr auto NAME = "CatReward";

    uint64_t id = 0;
    std::string name;
    uint32_t rank = 0;
    CatAppearance appearance;

    static void Describe(auto& self, auto&& fields) {
        fields(Vu64(self.id), self.name, U8(self.rank), self.appearance);
    }
    bool operator==(const CatReward&) const = default;
};

/// One player of a match team.
struct InGameCat {
    static constexpr auto NAME = "InGameCat";

    std::string name;
    uint32_t rank = 0;
    uint32_t level = 0;
    uint32_t archetype = 0;
    uint32_t energy = 0;
    CatAppearance appearance;
    std::vector<uint32_t> stats;
    std::vector<CatEquipment> equipments;

    static void Describe(auto& self, auto&& fields) {
        fields(self.name, U8(self.rank), U16(self.level), U8(self.archetype), U8(self.energy),
               self.appearance, U16(self.stats), self.equipments);
    }
    bool operator==(const InGameCat&) const = default;
};

/// One side of a match.
struct InGameTeam {
    static constexpr auto NAME = "InGameTeam";

    std::vector<InGameCat> players;
    uint32_t outfit = 0;
    uint32_t formation = 0;
    std::vector<uint32_t> instruction;

    static void Describe(auto& self, auto&& fields) {
        fields(self.players, U8(self.outfit), U8(self.formation), U8(self.instruction));
    }
    bool operator==(const InGameTeam&) const = default;
};

/// A saved line-up, given as inventory slots.
struct Team {
    static constexpr auto NAME = "Team";

    uint32_t formation_slot = 0;
    std::vector<uint32_t> instruction_slot;
    std::vector<uint32_t> cats_slot;

    static void Describe(auto& self, auto&& fields) {
        fields(U16(self.formation_slot), U8(self.instruction_slot), U16(self.cats_slot));
    }
    bool operator==(const Team&) const = default;
};

}  // namespace qf::wire
