#include "platform/desktop/held_purchases.h"

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "platform/desktop/stand_in.h"

namespace qf::desktop {
namespace {

std::filesystem::path PurchasesFile() {
    return Folders::Data() / "store_purchases.json";
}

}  // namespace

Json HeldPurchase::ToJson() const {
    return Json::Object{
        {"productId", productId},     {"transactionId", transactionId}, {"token", token},
        {"transaction", transaction}, {"signature", signature},         {"acknowledged", acknowledged},
    };
}

Json ToJson(const std::vector<HeldPurchase>& purchases) {
    Json::Array list;
    for (const HeldPurchase& purchase : purchases) {
        list.push_back(purchase.ToJson());
    }
    return list;
}

std::vector<HeldPurchase> LoadHeldPurchases() {
    const Json list = Json::Parse(Files::Read(PurchasesFile()).value_or(""));
    std::vector<HeldPurchase> purchases;
    for (const Json& item : list.Items()) {
        purchases.push_back({TextOf(item, "productId"), TextOf(item, "transactionId"), TextOf(item, "token"),
                             TextOf(item, "transaction"), TextOf(item, "signature"),
                             item["acknowledged"].Bool().value_or(false)});
    }
    return purchases;
}

void SaveHeldPurchases(const std::vector<HeldPurchase>& purchases) {
    Files::WriteAtomically(PurchasesFile(), ToJson(purchases).Dump());
}

}  // namespace qf::desktop
