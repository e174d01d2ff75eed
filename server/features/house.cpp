// The cats' homes: furnishing them, buying more, and the generators that their furniture feeds.
#include <algorithm>
#include <map>

#include "data/tables/const_tables.h"
#include "match_engine/const.h"
#include "server/features/features.h"
#include "server/game/inventory.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

using namespace Qen::Const;

/// As many homes as the room selector has buttons.
constexpr size_t MAX_HOMES = 6;
constexpr uint32_t FACINGS = 4;

struct HomeGens {
    static constexpr auto NAME = "HomeGens";

    std::vector<wire::HomeGenData> generators;
    /// Unix seconds at which the current round began.
    uint64_t roundSince = 0;

    static void Describe(auto& self, auto& fields) { fields(self.generators, wire::Vu64(self.roundSince)); }
};

const Rules::HomeGenYield* YieldOf(const Call& call, uint32_t id) {
    const auto& yields = call.rules.homeGens.yields;
    const auto found = std::ranges::find(yields, id, &Rules::HomeGenYield::id);
    return found == yields.end() ? nullptr : &*found;
}

/// A generator collected by itself is the first one: it has no claim button.
bool CollectsItself(uint32_t id) {
    return id == 1;
}

/// What the furniture of every home adds to each generator per round.
std::map<uint32_t, uint32_t> PointsPerRound(const Call& call) {
    std::map<uint32_t, uint32_t> points;
    const std::vector<wire::Furniture>& owned = call.account.inventory.furnitures;
    for (const wire::HomeData& home : call.account.homes) {
        for (const wire::HomeProp& prop : home.prop) {
            if (prop.item_slot >= owned.size()) {
                continue;
            }
            const FurnitureData* piece = call.database.GetFurnitureDataByItemId(owned[prop.item_slot].id);
            for (const FurnitureData::HomeGenerate& gen :
                 piece ? piece->Gen : std::vector<FurnitureData::HomeGenerate>{}) {
                points[gen.id] = std::min<uint32_t>(points[gen.id] + gen.point, UINT16_MAX);
            }
        }
    }
    return points;
}

std::vector<Reward> Times(const std::vector<Reward>& rewards, uint32_t times) {
    std::vector<Reward> total = rewards;
    for (Reward& reward : total) {
        reward.Quantity *= static_cast<int>(times);
    }
    return total;
}

/// What a full generator holds for its claim: the silver of its yield for a silver one, which the lobby shows
/// under its button, and one yield for any other.
uint32_t Waiting(const table::HomeGenData& row, const Rules::HomeGenYield* yield) {
    if (row.Type != "silver" || yield == nullptr) {
        return 1;
    }
    uint64_t silver = 0;
    for (const Reward& reward : yield->rewards) {
        if (reward.Type == RewardTypeRaw::SILVER && reward.Quantity > 0) {
            silver += static_cast<uint64_t>(reward.Quantity);
        }
    }
    const uint64_t cap = row.ValueMax != 0 ? row.ValueMax : UINT16_MAX;
    return static_cast<uint32_t>(std::clamp<uint64_t>(silver, 1, std::min<uint64_t>(cap, UINT16_MAX)));
}

/// A generator that waits for its claim holds something exactly when its bar is full.
uint32_t ValueOf(const Call& call, const wire::HomeGenData& gen) {
    const table::HomeGenData& row = call.database.GetHomeGenData(gen.id);
    return row.PointMax > 0 && gen.point >= row.PointMax ? Waiting(row, YieldOf(call, gen.id)) : 0;
}

uint64_t Remain(const Call& call, const HomeGens& gens) {
    return gens.roundSince + call.rules.homeGens.roundSeconds -
           std::min(call.now, gens.roundSince + call.rules.homeGens.roundSeconds);
}

void SendState(Call& call, const HomeGens& gens, const wire::HomeGenData& gen) {
    call.Send(reply::UpdateHomeGenPoint{gen.id, gen.point, gen.received_reward});
    call.Send(reply::UpdateHomeGenValue{gen.id, gen.value});
    call.Send(reply::UpdateHomeGenTime{gen.id, Remain(call, gens)});
}

/// The generators with the rounds that have passed, each at the points of the furniture placed now.
HomeGens& Generators(Call& call) {
    HomeGens& gens = call.Record<HomeGens>();
    if (gens.roundSince == 0) {
        gens.roundSince = call.now;
    }
    const std::map<uint32_t, uint32_t> points = PointsPerRound(call);
    for (const auto& [id, row] : call.database.GetTables().homeGenEntry) {
        if (std::ranges::find(gens.generators, id, &wire::HomeGenData::id) == gens.generators.end()) {
            gens.generators.push_back({.id = id, .point_per_round = points.contains(id) ? points.at(id) : 0});
        }
    }
    // Homes saved before a silver generator held its silver count one yield.
    for (wire::HomeGenData& gen : gens.generators) {
        if (!CollectsItself(gen.id) && gen.value != 0) {
            gen.value = ValueOf(call, gen);
        }
    }
    const uint64_t seconds = call.rules.homeGens.roundSeconds;
    const uint64_t rounds = call.now > gens.roundSince ? (call.now - gens.roundSince) / seconds : 0;
    if (rounds == 0) {
        return gens;
    }
    gens.roundSince += rounds * seconds;
    for (wire::HomeGenData& gen : gens.generators) {
        const table::HomeGenData& row = call.database.GetHomeGenData(gen.id);
        const uint64_t total = gen.point + uint64_t{gen.point_per_round} * rounds;
        const Rules::HomeGenYield* yield = YieldOf(call, gen.id);
        if (CollectsItself(gen.id) && row.PointMax > 0) {
            // Its bar runs round and round, and each full turn is given at once.
            gen.point = static_cast<uint32_t>(total % row.PointMax);
            const uint64_t yields =
                std::min<uint64_t>(total / row.PointMax, std::max<uint32_t>(row.ValueMax, 1));
            if (yield != nullptr && yields > 0) {
                Grant(call, Times(yield->rewards, static_cast<uint32_t>(yields)));
            }
        } else {
            // A full bar waits for its claim.
            gen.point = static_cast<uint32_t>(std::min<uint64_t>(total, row.PointMax));
            gen.value = ValueOf(call, gen);
        }
        gen.received_reward = gen.value > 0 ? 1 : 0;
        SendState(call, gens, gen);
    }
    return gens;
}

/// Called after the homes changed: the rounds so far count at the old points, the next ones at the new.
void UpdatePointsPerRound(Call& call) {
    HomeGens& gens = Generators(call);
    const std::map<uint32_t, uint32_t> points = PointsPerRound(call);
    for (wire::HomeGenData& gen : gens.generators) {
        const uint32_t now = points.contains(gen.id) ? points.at(gen.id) : 0;
        if (now != gen.point_per_round) {
            gen.point_per_round = now;
            call.Send(reply::UpdateHomeGenPointPerRound{gen.id, now});
        }
    }
}

/// Refuses a home that names furniture, a theme or cats that the account lacks, puts furniture off the
/// floor or walls, or uses more pieces of one stack than the account owns, counting its other homes.
void RequireHome(const Call& call, const wire::HomeData& home, size_t replacing) {
    UniqueAt(call, home.theme_slot, UniqueType::THEME);
    const wire::Inventory& inventory = call.account.inventory;
    std::map<uint32_t, uint32_t> used;
    std::vector<uint32_t> catsElsewhere;
    for (size_t index = 0; index < call.account.homes.size(); ++index) {
        if (index == replacing) {
            continue;
        }
        const wire::HomeData& other = call.account.homes[index];
        for (const wire::HomeProp& prop : other.prop) {
            ++used[prop.item_slot];
        }
        catsElsewhere.insert(catsElsewhere.end(), other.cats_slot.begin(), other.cats_slot.end());
    }
    for (const wire::HomeProp& prop : home.prop) {
        Require(prop.item_slot < inventory.furnitures.size());
        Require(prop.position % DIRECTION_DIVIDER < ROOM_WIDHT * ROOM_DEPTH);
        Require(prop.position / DIRECTION_DIVIDER < FACINGS);
        Require(++used[prop.item_slot] <= inventory.furnitures[prop.item_slot].quantity);
    }
    Require(home.cats_slot.size() <= MAX_CAT_IN_ROOM);
    for (size_t i = 0; i < home.cats_slot.size(); ++i) {
        const uint32_t cat = home.cats_slot[i];
        Require(cat < inventory.cats.size());
        Require(std::count(home.cats_slot.begin(), home.cats_slot.begin() + static_cast<ptrdiff_t>(i), cat) ==
                0);
        Require(std::ranges::count(catsElsewhere, cat) == 0);
    }
}

wire::HomeData HomeOf(const wire::HomeParam& param) {
    return {param.theme_slot, param.prop, param.cats_slot};
}

void BuyHome(Call& call, const wire::HomeData& home, bool withSilver) {
    Require(call.account.homes.size() < MAX_HOMES);
    RequireHome(call, home, call.account.homes.size());
    const Database::Const& prices = call.database.GetConst();
    Pay(call, withSilver ? Purse::Silver : Purse::Gold,
        static_cast<uint64_t>(std::max(withSilver ? prices.HomeUnlockSilver : prices.HomeUnlockGold, 0)));
    call.account.homes.push_back(home);
    call.account.activeHome = static_cast<uint32_t>(call.account.homes.size() - 1);
    call.Send(reply::UpdateHome{call.account.activeHome, home});
}

void SaveHome(Call& call, const request::UpdateHome& update) {
    const wire::HomeData home = HomeOf(update.home);
    if (update.slot == NEW_ROOM_SILVER_SLOT || update.slot == NEW_ROOM_GOLD_SLOT) {
        BuyHome(call, home, update.slot == NEW_ROOM_SILVER_SLOT);
    } else {
        Require(update.slot < call.account.homes.size());
        RequireHome(call, home, update.slot);
        // The rounds so far count at the points of the furniture that was placed.
        Generators(call);
        call.account.homes[update.slot] = home;
        call.Send(reply::UpdateHome{update.slot, home});
    }
    UpdatePointsPerRound(call);
}

void DeleteHome(Call& call, const request::DeleteHome& removal) {
    std::vector<wire::HomeData>& homes = call.account.homes;
    Require(removal.slot < homes.size() && homes.size() > 1);
    Generators(call);
    homes.erase(homes.begin() + removal.slot);
    uint32_t& active = call.account.activeHome;
    active = active > removal.slot ? active - 1
                                   : std::min<uint32_t>(active, static_cast<uint32_t>(homes.size() - 1));
    call.Send(reply::SetHome{active, homes});
    UpdatePointsPerRound(call);
}

void Claim(Call& call, const request::HomeGenClaim& claim) {
    HomeGens& gens = Generators(call);
    const auto found = std::ranges::find(gens.generators, claim.id, &wire::HomeGenData::id);
    Require(found != gens.generators.end() && found->value > 0);
    const Rules::HomeGenYield* yield = YieldOf(call, claim.id);
    Require(yield != nullptr && !CollectsItself(claim.id));
    RequireRoom(call);
    const wire::RewardResult result = Grant(call, yield->rewards);
    found->point = 0;
    found->value = 0;
    found->received_reward = 0;
    SendState(call, gens, *found);
    call.Send(reply::HomeGenResult{result});
}

/// The client's countdown ended: it hears where the generator stands, and how long the next round takes.
void TellGenerator(Call& call, const request::HomeGenTimeTrigger& trigger) {
    HomeGens& gens = Generators(call);
    const auto found = std::ranges::find(gens.generators, trigger.id, &wire::HomeGenData::id);
    Require(found != gens.generators.end());
    SendState(call, gens, *found);
}

}  // namespace

void GrowHomeGens(Call& call) {
    Generators(call);
}

void SendHomeGens(Call& call) {
    HomeGens& gens = Generators(call);
    std::vector<wire::HomeGenData> generators = gens.generators;
    for (wire::HomeGenData& gen : generators) {
        gen.remain = Remain(call, gens);
    }
    call.Send(reply::HomeGen{generators});
}

void AddHouse(Handlers& handlers) {
    handlers.Add(SaveHome);
    handlers.Add(DeleteHome);
    handlers.Add(Claim);
    handlers.Add(TellGenerator);
}

}  // namespace qf::server
