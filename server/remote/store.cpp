#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "engine/io/crypto.h"
#include "server/features/features.h"
#include "server/remote/remote.h"

namespace qf::server {
namespace {

/// A receipt's signature is a token that stands for its transaction.
constexpr auto SIGNATURE = "Receipt";

const Rules::Product* FindProduct(const Realm& realm, const std::string& id) {
    const auto product = std::ranges::find(realm.rules.products, id, &Rules::Product::id);
    return product == realm.rules.products.end() ? nullptr : &*product;
}

/// As a store shows a price in baht: "฿1,700.00".
std::string PriceText(uint32_t baht) {
    constexpr std::ptrdiff_t GROUP = 3;
    std::string digits = std::to_string(baht);
    for (std::ptrdiff_t at = std::ssize(digits) - GROUP; at > 0; at -= GROUP) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return "฿" + digits + ".00";
}

Json ListProducts(const Realm& realm, const Json& body) {
    Json::Array products;
    for (const Json& id : body["ids"].Items()) {
        if (const Rules::Product* product = FindProduct(realm, id.Text().value_or(""))) {
            products.emplace_back(Json::Object{{"id", product->id},
                                               {"title", product->title},
                                               {"description", product->title},
                                               {"price", PriceText(product->baht)},
                                               {"amount", product->baht},
                                               {"currency", "THB"}});
        }
    }
    return Json::Object{{"products", products}};
}

Json Purchase(Realm& realm, const Json& body) {
    const std::string productId = RequireText(body, "product_id");
    if (!FindProduct(realm, productId)) {
        throw WebRefusal{.text = "unknown product"};
    }
    const std::string id = Crypto::RandomIdentifier();
    const std::string transaction =
        Json(Json::Object{{"product_id", productId}, {"transaction_id", id}}).Dump();
    return Json::Object{{"transaction_id", id},
                        {"token", Crypto::RandomIdentifier()},
                        {"transaction", transaction},
                        {"signature", realm.secrets.IssueToken(SIGNATURE, transaction)}};
}

/// From "user@1001"; 0, which no account has, from anything else.
uint32_t UserIdIn(std::string_view user) {
    constexpr std::string_view PREFIX = "user@";
    uint32_t id = 0;
    if (user.starts_with(PREFIX)) {
        std::from_chars(user.data() + PREFIX.size(), user.data() + user.size(), id);
    }
    return id;
}

WebReply AcceptReceipt(Realm& realm, const FormFields& form) try {
    const std::string transaction = FormValue(form, "t");
    Require(realm.secrets.SubjectOf(SIGNATURE, FormValue(form, "s")) == transaction, "forged_receipt");
    const Rules::Product* product = FindProduct(realm, RequireText(Json::Parse(transaction), "product_id"));
    Require(product != nullptr);
    if (realm.sql.Text("INSERT OR IGNORE INTO credited_receipts VALUES (?) RETURNING 1", {transaction})) {
        realm.Transact(UserIdIn(FormValue(form, "u")),
                       [product](Call& call) { CreditPurchase(call, *product); });
    }
    return WebReply::Of(Json::Object{{"status", "ok"}});
} catch (const Refusal& refusal) {
    throw WebRefusal{.text = refusal.code};
}

}  // namespace

void AddStoreRoutes(Routes& routes, Realm& realm) {
    realm.sql.Run("CREATE TABLE IF NOT EXISTS credited_receipts (receipt PRIMARY KEY)");
    routes.PostJson("/standin/store/products",
                    [&realm](const Json& body) { return ListProducts(realm, body); });
    routes.PostJson("/standin/store/purchase", [&realm](const Json& body) { return Purchase(realm, body); });
    routes.Post("/android.php", [&realm](const WebRequest& request) {
        return AcceptReceipt(realm, UrlText::DecodeForm(request.body));
    });
}

}  // namespace qf::server
