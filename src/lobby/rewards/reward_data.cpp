/*
 * Builds RewardData rows from two sources, rewards the server has granted and rewards the tables
 * offer, and fills slots from them. A small function per kind makes each row, looking up its image
 * in the database where the kind needs it. A reward that cannot be shown becomes a row of type
 * None, which WithoutBlanks removes before a list is returned. SetSlotFromStageRewardList then
 * takes one row at a time, starts its image and sets up the slot by type.
 */
#include "lobby/rewards/reward_data.h"

#include "core/state/services.h"
#include "data/formulas/cat_classes.h"
#include "engine/base/data_tree.h"
#include "ui/game/slot_script.h"

namespace qf::Utility {
namespace {

// Id stays empty, since a currency is known by its key alone.
RewardData CurrencyRow(std::string key, uint32_t amount) {
    return {.Type = RewardType::Currency, .Quantity = amount, .Image = std::move(key)};
}

RewardData ItemRow(const Database& database, uint32_t id, uint32_t quantity) {
    return {RewardType::Item, id, quantity, database.MapIdToItemEntry(id).Image()};
}

RewardData EquipmentRow(const Database& database, uint32_t id, uint32_t quantity, int rank) {
    return {RewardType::Equipment, id, quantity, database.MapIdToEquipmentEntry(id).Image(), rank};
}

RewardData FurnitureRow(const Database& database, uint32_t id, uint32_t quantity) {
    return {RewardType::Furniture, id, quantity, database.MapIdToItemFurnitureEntry(id).Image()};
}

/// Of no type when the tables lack that unique.
RewardData UniqueRow(const Database& database, uint32_t id, uint32_t quantity) {
    // Null for an id that the tables lack; the blank row made from it is dropped later by
    // WithoutBlanks.
    const Database::UniqueEntry* entry = database.MapIdToItemUniqueEntry(id);
    return entry != nullptr ? RewardData{RewardType::Unique, id, quantity, entry->Image()} : RewardData{};
}

// The row starts from the server's reply. If the player's data already holds the cat, that record
// replaces rank, look and name and adds the archetype. Id is set only in that case, and ShowCat
// relies on it to offer the cat's details.
RewardData GrantedCatRow(const wire::CatReward& reward) {
    RewardData row{.Type = RewardType::Cat,
                   .Quantity = 1,
                   .Rank = ToInt(reward.rank),
                   .Appearance = reward.appearance,
                   .Name = reward.name};
    if (const auto owned = CurrentUserData().GetCatDataById(reward.id)) {
        row.Id = static_cast<uint32_t>(reward.id);
        row.Rank = ToInt(owned->cat.rank);
        row.Appearance = owned->cat.appearance;
        row.Name = owned->cat.name;
        row.Archetype = owned->cat.archetype;
    }
    return row;
}

// The cat is not the player's yet, so Id and Name stay empty. Its look is the first shape with
// that shape's first texture and face; `at` throws if the table lists none.
RewardData OfferedCatRow(const Database& database, const Reward& reward) {
    const auto& cat = database.GetCatData(reward.Id);
    const auto& look = cat.Appearance.at(0);
    return {.Type = RewardType::Cat,
            .Quantity = 1,
            .Rank = reward.Rank,
            .Appearance =
                wire::CatAppearance{ToInt(look.Shape), ToInt(look.Texture.at(0)), ToInt(look.Face.at(0))},
            .Archetype = cat.Archetype};
}

RewardData OfferedRow(const Database& database, const Reward& reward) {
    // Called only in the cases that need a number. A currency never has its Id parsed, and a cat
    // uses it as it is.
    const auto id = [&] { return ToInt<uint32_t>(static_cast<double>(DataTree(reward.Id).AsInt())); };
    const auto quantity = ToInt<uint32_t>(reward.Quantity);
    switch (reward.Type) {
        case RewardTypeRaw::ITEM:
            return ItemRow(database, id(), quantity);
        case RewardTypeRaw::EQUIPMENT:
            return EquipmentRow(database, id(), quantity, reward.Rank);
        case RewardTypeRaw::CAT:
            return OfferedCatRow(database, reward);
        case RewardTypeRaw::GOLD_FREE:
            return CurrencyRow("gold_free", quantity);
        case RewardTypeRaw::SILVER:
            return CurrencyRow("silver", quantity);
        case RewardTypeRaw::TICKET_SINGLE:
            return CurrencyRow("ticket_single", quantity);
        case RewardTypeRaw::TICKET_MULTI:
            return CurrencyRow("ticket_multi", quantity);
        case RewardTypeRaw::FUSION:
            return CurrencyRow("fusion", quantity);
        case RewardTypeRaw::UNIQUE:
            return UniqueRow(database, id(), quantity);
        case RewardTypeRaw::FURNITURE:
            return FurnitureRow(database, id(), quantity);
        // An unlisted type gives a blank row, so it disappears from the list instead of stopping
        // it.
        default:
            return {};
    }
}

// The remaining rows keep their order.
std::vector<RewardData> WithoutBlanks(std::vector<RewardData> rows) {
    std::erase_if(rows, [](const RewardData& row) { return row.Type == RewardType::None; });
    return rows;
}

void ShowCat(SlotScript& slot, const RewardData& row) {
    const auto rank = ToInt<uint32_t>(row.Rank);
    slot.Setup({.name = row.Name,
                .rank = rank,
                .rarity = GetRarityFromRank(rank),
                .catClass = GetCatClassFromArchetype(static_cast<Archetype>(row.Archetype))});
    // A row can carry an Id whose cat is no longer in the user data, so the cat is looked up again
    // and the click is set only if it is found.
    if (const auto owned = row.Id ? CurrentUserData().GetCatDataById(*row.Id) : std::nullopt) {
        slot.SetClickToViewCatDetail(CatDetail::Of(*owned));
    }
}

}  // namespace

// The rows come in a fixed order: currencies, items, uniques, equipment, cats, furniture. Entries
// are not merged, so the same item listed twice gives two rows.
std::vector<RewardData> CreateRewardDataFromRewardResult(const wire::RewardResult& reward,
                                                         const Database& database) {
    std::vector rows{
        CurrencyRow("gold_free", reward.gold),
        CurrencyRow("silver", reward.silver),
        CurrencyRow("ticket_single", reward.ticket_single),
        CurrencyRow("ticket_multi", reward.ticket_multi),
        CurrencyRow("fusion", reward.fusion),
        CurrencyRow("ticket_sweep", reward.ticket_sweep),
    };
    // Every currency gets a row first, and those with nothing granted go here. This runs before
    // the other kinds are added, so only currencies are dropped for a quantity of 0. With 50 gold,
    // no other currency and one item, two rows remain.
    std::erase_if(rows, [](const RewardData& row) { return row.Quantity == 0; });
    for (const wire::Item& item : reward.items) {
        rows.push_back(ItemRow(database, item.id, item.quantity));
    }
    for (const wire::Unique& unique : reward.unique) {
        // A unique counts as one for each entry.
        rows.push_back(UniqueRow(database, unique.id, 1));
    }
    for (const wire::Equipment& piece : reward.equipments) {
        rows.push_back(EquipmentRow(database, piece.id, piece.quantity, ToInt(piece.rank)));
    }
    for (const wire::CatReward& cat : reward.cats) {
        rows.push_back(GrantedCatRow(cat));
    }
    for (const wire::Furniture& piece : reward.furnitures) {
        rows.push_back(FurnitureRow(database, piece.id, piece.quantity));
    }
    return WithoutBlanks(std::move(rows));
}

// The order of the rewards is kept. An exception from one reward ends the whole conversion, so the
// caller gets no partial list.
std::vector<RewardData> CreateRewardDataFromRewardDetail(const std::vector<Reward>& rewards) {
    std::vector<RewardData> rows;
    for (const Reward& reward : rewards) {
        rows.push_back(OfferedRow(CurrentDatabase(), reward));
    }
    return WithoutBlanks(std::move(rows));
}

void LoadRewardImage(const RewardData& row, Owner owner, OnSprite callback) {
    const ResourceLoader& loader = CurrentResourceLoader();
    // Only the Cat case uses this look. Without an appearance the default one is passed, and the
    // last argument of LoadCatImage is then true to tell the two apart.
    const wire::CatAppearance look = row.Appearance.value_or(wire::CatAppearance{});
    switch (row.Type) {
        case RewardType::Item:
        case RewardType::Furniture:
            return loader.LoadItemImage(row.Image, owner, callback);
        case RewardType::Equipment:
            return loader.LoadEquipmentImage(row.Image, owner, callback);
        case RewardType::Cat:
            return loader.LoadCatImage(look.shape, look.texture, look.face, owner, callback, !row.Appearance);
        case RewardType::Currency:
            return loader.LoadCurrency(row.Image, owner, callback);
        case RewardType::Unique:
            return loader.LoadUniqueImage(row.Image, owner, callback);
        case RewardType::None:
            return;
    }
}

// Fills one slot and is the row filler that RewardView binds. Item, equipment and unique rows must
// have an Id, because `value()` throws without one; the functions above always set it for those
// types.
void SetSlotFromStageRewardList(SlotScript& slot, const RewardData& row) {
    constexpr bool USE_HOLD = false;
    const auto rank = ToInt<uint32_t>(row.Rank);
    // The image is requested through the slot's own setter, whatever the type, so the cases below
    // deal only with the texts and the details.
    LoadRewardImage(row, slot, slot.ImageSetter());
    switch (row.Type) {
        case RewardType::Item:
            slot.Setup({.quantity = row.Quantity});
            return slot.SetHoldToViewDetailById(SlotType::Item, row.Id.value(), 0, USE_HOLD);
        case RewardType::Equipment:
            slot.Setup({.quantity = row.Quantity, .rank = rank});
            return slot.SetHoldToViewDetailById(SlotType::Equipment, row.Id.value(), rank, USE_HOLD);
        case RewardType::Cat:
            return ShowCat(slot, row);
        case RewardType::Currency:
            slot.Setup({.quantity = row.Quantity});
            // The key serves twice, since a currency's image key also names it.
            return slot.SetHoldToViewDetail(row.Image, row.Image, 0, USE_HOLD);
        case RewardType::Unique:
            // No quantity is given for a unique, though its row holds one.
            slot.Setup({});
            return slot.SetHoldToViewDetailById(SlotType::Item, row.Id.value(), 0, USE_HOLD);
        default:
            return;
    }
}

}  // namespace qf::Utility
