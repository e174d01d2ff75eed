// The store's currencies and their limits.
#include "data/store/user_data.h"

namespace qf {
namespace {

// The type is the index, and at() throws for one outside the array. None lies just behind the real
// currencies: the value and limit arrays have a cell for it, while the two event arrays end before
// it and throw. The deduced auto& is const for a const array, which lets the const methods use
// this too.
auto& CellOf(auto& byCurrency, CurrencyType type) {
    return byCurrency.at(static_cast<std::size_t>(type));
}

}  // namespace

// The value is stored as given; it is not held against the limit, which lives in a cell of its
// own.
void UserData::SetCurrency(CurrencyType type, uint32_t value) {
    CellOf(currencies, type).SetValue(value);
}

uint32_t UserData::GetCurrency(CurrencyType type) const {
    return CellOf(currencies, type).GetValue();
}

void UserData::SubscribeCurrency(CurrencyType type, const Owner& owner, Subscriber<uint32_t> subscriber) {
    CellOf(currencies, type).Subscribe(owner, std::move(subscriber));
}

// Ends the owner's subscription to this one currency; its subscriptions to other currencies and to
// the limit are separate.
void UserData::UnsubscribeCurrency(CurrencyType type, const Owner& owner) {
    CellOf(currencies, type).Unsubscribe(owner);
}

void UserData::SetCurrencyLimit(CurrencyType type, uint32_t value) {
    CellOf(currencyLimits, type).SetValue(value);
}

uint32_t UserData::GetCurrencyLimit(CurrencyType type) const {
    return CellOf(currencyLimits, type).GetValue();
}

void UserData::SubscribeCurrencyLimit(CurrencyType type, const Owner& owner,
                                      Subscriber<uint32_t> subscriber) {
    CellOf(currencyLimits, type).Subscribe(owner, std::move(subscriber));
}

void UserData::UnsubscribeCurrencyLimit(CurrencyType type, const Owner& owner) {
    CellOf(currencyLimits, type).Unsubscribe(owner);
}

void UserData::SubscribeOnCurrencyUpdate(CurrencyType type, const Owner& owner, Subscriber<int> listener) {
    CellOf(onCurrencyUpdate, type).Add(owner, std::move(listener));
}

void UserData::UnsubscribeOnCurrencyUpdate(CurrencyType type, const Owner& owner) {
    CellOf(onCurrencyUpdate, type).Remove(owner);
}

// The listeners get the caller's number, not the stored amount, so the two may differ. Neither
// SetCurrency nor SetCurrencyLimit comes through here.
void UserData::InvokeOnCurrencyUpdate(CurrencyType type, int value) const {
    CellOf(onCurrencyUpdate, type).Invoke(value);
}

void UserData::SubscribeOnMaxCurrencyUpdate(CurrencyType type, const Owner& owner, Subscriber<int> listener) {
    CellOf(onMaxCurrencyUpdate, type).Add(owner, std::move(listener));
}

void UserData::UnsubscribeOnMaxCurrencyUpdate(CurrencyType type, const Owner& owner) {
    CellOf(onMaxCurrencyUpdate, type).Remove(owner);
}

void UserData::InvokeOnMaxCurrencyUpdate(CurrencyType type, int value) const {
    CellOf(onMaxCurrencyUpdate, type).Invoke(value);
}

}  // namespace qf
