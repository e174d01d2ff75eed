/*
 * Turns store reports into PurchaseDetails, from JSON text for a single purchase or from a map for
 * an entry of a refresh list. The two differ on a missing key, which the first fills with a
 * default and the second rejects.
 */
#include "shop/iap/purchase_records.h"

#include "engine/io/json.h"

namespace qf::Vusk::IAP {
namespace {

std::string TextAt(const std::map<std::string, std::any>& data, const std::string& key) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // kind becomes an empty text; a missing key still throws in at().
    const std::string* text = std::any_cast<std::string>(&data.at(key));
    return text != nullptr ? *text : std::string();
}

}  // namespace

PurchaseDetails::PurchaseDetails(std::string productId, std::string transactionId, std::string token,
                                 std::string transaction, std::string signature, bool acknowledged)
    : productId(std::move(productId)),
      transactionId(std::move(transactionId)),
      token(std::move(token)),
      transaction(std::move(transaction)),
      signature(std::move(signature)),
      acknowledged(acknowledged) {}

PurchaseDetails PurchaseDetails::FromJson(const std::string& json) {
    const Json read = Json::Parse(json);
    const auto text = [&](const char* key) { return read[key].Text().value_or(""); };
    // The five texts are passed by position, so a swapped pair would compile and go unnoticed.
    return {text("productId"),   text("transactionId"), text("token"),
            text("transaction"), text("signature"),     read["acknowledged"].Bool().value_or(false)};
}

PurchaseDetails PurchaseDetails::FromDictionary(const std::map<std::string, std::any>& data) {
    // The value must be a real boolean: the text "true" gives null here and counts as not
    // acknowledged.
    const bool* acknowledged = std::any_cast<bool>(&data.at("acknowledged"));
    return {TextAt(data, "productId"), TextAt(data, "transactionId"),
            TextAt(data, "token"),     TextAt(data, "transaction"),
            TextAt(data, "signature"), acknowledged != nullptr && *acknowledged};
}

const char* NameOf(PurchaseFailedType type) {
    switch (type) {
        case PurchaseFailedType::NotInitial:
            return "NotInitial";
        case PurchaseFailedType::NotReady:
            return "NotReady";
        case PurchaseFailedType::ProductIdNotfound:
            return "ProductIdNotfound";
        case PurchaseFailedType::Deferred:
            return "Deferred";
        case PurchaseFailedType::UserCancelled:
            return "UserCancelled";
        case PurchaseFailedType::ProductUnavailable:
            return "ProductUnavailable";
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration. With no default case, compilers can warn when a new enumerator is not
        // handled.
        case PurchaseFailedType::UnknownError:
            break;
    }
    return "UnknownError";
}

}  // namespace qf::Vusk::IAP
