/// The server's numbering of currencies: the index into an account's list, and the key of an update.
#pragma once

#include <cstdint>

namespace qf::wire {

enum class CurrencyKey : uint32_t {
    GOLD,
    SILVER,
    TICKET_SINGLE,
    TICKET_SINGLE_MAX,
    TOCKET_MULTI,
    TOCKET_MULTI_MAX,
    TICKET_SWEEP,
    FUSION,
    MAX,
};

inline constexpr auto CURRENCY_KEY_COUNT = static_cast<uint32_t>(CurrencyKey::MAX);

}  // namespace qf::wire
