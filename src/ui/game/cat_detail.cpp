/*
 * Copies a stored cat into the popup's own data, so the popup doesn't depend on the store's entry.
 * `modeOpponent` is not set here and keeps its default, false.
 */
#include "ui/game/cat_detail.h"

namespace qf {

CatDetail CatDetail::Of(const UserData::CatData& data) {
    const wire::Cat& cat = data.cat;
    return {.name = cat.name,
            .rank = cat.rank,
            .archetype = static_cast<Archetype>(cat.archetype),
            .stats = cat.stats,
            .energy = cat.energy,
            .level = cat.level,
            .exp = cat.exp,
            .expMax = cat.exp_max,
            .equipment = cat.equipments,
            .slot = data.Slot};
}

}  // namespace qf
