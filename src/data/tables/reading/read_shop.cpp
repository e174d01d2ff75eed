// Reads the store's products and the gacha boxes.
#include "data/tables/reading/by_hand.h"
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"

namespace qf::table {

namespace {

// The shape of the file and no more: ReadShopData moves the rows into a table keyed by product id.
struct ShopData {
    std::vector<ShopEntry> Iap;
};

struct ShopTitlePlatform {
    int Id = 0;
};

void Describe(RecordFields& fields, ShopData& row) {
    fields.Required("iap", row.Iap);
}

void Describe(RecordFields& fields, ShopTitlePlatform& row) {
    fields("id", row.Id);
}

// Gives the price of one draw first and of ten draws second, whatever the order in the file. A
// kind that is absent gives no option, so the result can be empty. Prices of 100 and 900 become
// {100, 1 draw} and {900, 10 draws}.
std::vector<GachaCost> ReadGachaCosts(const Document& document, const YAML::Node& costs) {
    std::vector<GachaCost> options;
    for (const auto& [key, draws] : {std::pair{"roll", 1}, std::pair{"tenroll", 10}}) {
        const std::optional<YAML::Node> cost = Child(costs, key);
        if (!cost) {
            continue;
        }
        // An incomplete price is noted and loses this option alone; the box and its other price
        // stay.
        TryRow(document, [&, draws = draws] {
            const auto type = Require<std::string>(*cost, "type");
            const int value = Require<int>(*cost, "value");
            // Raises the first letter and keeps the rest: "gold" becomes "Gold", but
            // "ticket_Single" needs its inner capital in the file. The test for empty text is
            // needed because substr(1) throws on an empty string.
            const std::string name = type.empty() ? type : ToUpperAscii(type.substr(0, 1)) + type.substr(1);
            options.push_back({{EnumOrZero<CurrencyType>(name), value}, draws});
        });
    }
    return options;
}

}  // namespace

static void Describe(RecordFields& fields, IAPData& row) {
    fields("consumable", row.consumable);
    fields("nonconsumable", row.nonconsumable);
}

static void Describe(RecordFields& fields, ShopLimit& row) {
    fields("count", row.Count);
}

static void Describe(RecordFields& fields, ShopEntry& row) {
    fields("id", row.Id);
    fields.Required("product_id", row.ProductId);
    fields("limit", row.Limit);
}

static void Describe(RecordFields& fields, GachaRate& row) {
    fields("display_rate", row.DisplayRate);
    fields("group_rate", row.GroupRate);
    fields("reward", row.Reward);
    fields("effect", row.Effect);
}

void ReadIAPData(const Document& document, Tables& tables) {
    tables.iapData = ReadTyped<IAPData>(document.root, Keys::STRICT);
}

void ReadShopData(const Document& document, Tables& tables) {
    const auto shop = ReadTyped<ShopData>(document.root, Keys::LENIENT);
    for (const ShopEntry& entry : shop.Iap) {
        // A repeated product is noted and the first row wins, where AddRow would end the file.
        if (!tables.shopIapEntry.TryAdd(entry.ProductId, entry)) {
            document.skipped.push_back("a second row for " + entry.ProductId);
        }
    }
}

void ReadShopTitlePlatform(const Document& document, Tables& tables) {
    for (const auto& row : ReadTyped<std::vector<ShopTitlePlatform>>(document.root, Keys::LENIENT)) {
        // The ids go into a set, so repeated ones merge without a message.
        tables.shopTitlePlatform.insert(row.Id);
    }
}

void ReadGacha(const Document& document, Tables& tables) {
    ForEachRow(document, document.root, [&](const YAML::Node& row) {
        GachaEntry box{.Id = Require<std::string>(row, "id"), .Title = Require<std::string>(row, "title")};
        const YAML::Node costs = Require(row, "cost");
        // Both keys are looked for before either is converted, so a box without "rate" is dropped
        // before its prices can add messages of their own.
        const YAML::Node rates = Require(row, "rate");
        box.Costs = ReadGachaCosts(document, costs);
        box.Rate = ReadTyped<std::vector<GachaRate>>(rates, Keys::STRICT);
        AddRow(tables.gachaEntry, box.Id, box, row);
    });
}

}  // namespace qf::table
