/*
 * Makes cats, derives their stats from archetype, level and rank, and keeps their energy. `NewCat`
 * fills in the random parts and leaves the computed ones to `UpdateGrowth`, which has to run again
 * whenever level or rank changes. `RegenerateEnergy` turns elapsed time into points and hands them
 * to `ChangeEnergy`, which limits them and tells the client.
 */
#include "server/game/cats.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/formulas/cat_classes.h"
#include "match_engine/const.h"

namespace qf::server {
namespace {

constexpr uint32_t LEFTMOST_SIDE = 20;
constexpr uint32_t RIGHTMOST_SIDE = 80;

const auto& Pick(Call& call, const auto& choices) {
    Require(!choices.empty());
    return choices[call.realm.Roll(choices.size())];
}

/// A name that none of the player's cats bears, while the list holds one; any name of it after that.
const std::string& NewName(Call& call) {
    const std::vector<std::string>& names = call.rules.catNames;
    const std::vector<wire::Cat>& owned = call.account.inventory.cats;
    // These refer to the strings in the rules, so the name returned outlives this vector.
    std::vector<std::reference_wrapper<const std::string>> unused;
    for (const std::string& name : names) {
        if (std::ranges::find(owned, name, &wire::Cat::name) == owned.end()) {
            unused.emplace_back(name);
        }
    }
    return unused.empty() ? Pick(call, names) : Pick(call, unused).get();
}

// An archetype without talents, or a talent that is not in its table, counts as `NONE` and adds 0.
int TalentBonus(const Call& call, Archetype archetype, const std::string& name) {
    const table::Talents* talents = call.database.GetTalentDictByArchetype(archetype);
    const TalentValue* talent = talents ? talents->Find(name) : nullptr;
    switch (talent ? *talent : TalentValue::NONE) {
        case TalentValue::VERY_HIGH:
            return call.rules.skill.veryHighTalent;
        case TalentValue::HIGH:
            return call.rules.skill.highTalent;
        case TalentValue::LOW:
            return call.rules.skill.lowTalent;
        default:
            return 0;
    }
}

uint32_t StatOnCurve(const Call& call, const wire::Cat& cat, const Rules::StatCurve& curve) {
    const auto archetype = static_cast<Archetype>(cat.archetype);
    const Rules::Skill& rule = call.rules.skill;
    // Level and rank count from 1, so a cat of level 3 and rank 2 has the starting skill plus two
    // level steps and one rank step.
    const int skill = rule.start + rule.perLevel * static_cast<int>(cat.level - 1) +
                      rule.perRank * static_cast<int>(cat.rank - 1);
    float value = curve.base + curve.skill * static_cast<float>(skill);
    for (const std::string& talent : curve.talents) {
        value += curve.talent * static_cast<float>(TalentBonus(call, archetype, talent));
    }
    if (Utility::GetCatClassFromArchetype(archetype) != CatClass::GK) {
        value *= curve.outfield;
    }
    // Rounds before clamping. The lower bound of 1 also keeps a negative value from wrapping in
    // the unsigned result.
    return static_cast<uint32_t>(std::clamp<long>(std::lround(value), 1, curve.max));
}

}  // namespace

wire::Cat NewCat(Call& call, const std::string& templateId, uint32_t rank) {
    const table::CatData* kind = call.database.GetTables().catData.Find(templateId);
    Require(kind != nullptr && rank >= 1 && rank <= Qen::Const::MAX_RANK);
    const table::CatAppearanceData& looks = Pick(call, kind->Appearance);

    wire::Cat cat{};
    cat.name = NewName(call);
    cat.energy = Qen::Const::CAT_MAX_ENERGY;
    cat.level = 1;
    cat.rank = rank;
    cat.archetype = kind->Archetype;
    cat.appearance = {static_cast<int32_t>(looks.Shape), static_cast<int32_t>(Pick(call, looks.Texture)),
                      static_cast<int32_t>(Pick(call, looks.Face))};
    // The client expects an entry for every place, with id 0 where it is empty.
    cat.equipments.resize(Qen::Const::MAX_EQUIPMENT_SLOT);
    cat.stats.resize(CAT_STAT_COUNT);
    // Both ends are possible: the roll covers 61 values, 0 to 60, which gives 20 to 80.
    cat.stats[static_cast<size_t>(CatStatType::SIDE_PROF)] =
        LEFTMOST_SIDE + call.realm.Roll(RIGHTMOST_SIDE - LEFTMOST_SIDE + 1);
    // Has to come last, as it reads the archetype, level and rank and needs `stats` at its full
    // size. The cat still has no id; `Adopt` gives it one.
    UpdateGrowth(call, cat);
    return cat;
}

void UpdateGrowth(const Call& call, wire::Cat& cat) {
    cat.exp_max = call.rules.firstLevelExp + call.rules.expPerLevel * (cat.level - 1);
    for (const Rules::StatCurve& curve : call.rules.stats) {
        cat.stats.at(static_cast<size_t>(curve.stat)) = StatOnCurve(call, cat, curve);
    }
}

void ChangeEnergy(Call& call, uint32_t catSlot, int64_t change) {
    wire::Cat& cat = AtSlot(call.account.inventory.cats, catSlot);
    // The sum is signed, so a cost above the cat's energy ends at 0 instead of wrapping.
    const auto energy =
        static_cast<uint32_t>(std::clamp<int64_t>(cat.energy + change, 0, Qen::Const::CAT_MAX_ENERGY));
    if (energy != cat.energy) {
        cat.energy = energy;
        call.Send(reply::UpdateCatEnergy{catSlot, energy});
    }
}

void RegenerateEnergy(Call& call) {
    uint64_t& since = call.account.energySince;
    // A clock that stands before `since` gives 0 points, not a huge unsigned difference.
    const uint64_t due = (call.now - std::min(call.now, since)) / call.rules.energySeconds;
    // Moves on by whole periods only, so the remainder counts towards the next point. With 300
    // seconds a point, `since` 1000 and `now` 1700, 2 points are due and `since` becomes 1600.
    since += due * call.rules.energySeconds;
    for (uint32_t slot = 0; slot < call.account.inventory.cats.size(); ++slot) {
        ChangeEnergy(call, slot, static_cast<int64_t>(due));
    }
}

}  // namespace qf::server
