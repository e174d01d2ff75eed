/*
 * Lists the keys of a reward and of a cat's look. Each is optional, and "appearance" leads through
 * ReadInto's optional overload to the other Describe.
 */
#include "data/tables/reading/typed.h"

namespace qf::table {

void Describe(RecordFields& fields, wire::CatAppearance& appearance) {
    fields("shape", appearance.shape);
    fields("texture", appearance.texture);
    fields("face", appearance.face);
}

void Describe(RecordFields& fields, Reward& reward) {
    fields("type", reward.Type);
    fields("id", reward.Id);
    fields("quantity", reward.Quantity);
    fields("rank", reward.Rank);
    fields("appearance", reward.Appearance);
}

}  // namespace qf::table
