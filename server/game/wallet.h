/// An account's currencies and the tickets that come back with time. Every change is pushed to the client.
#pragma once

#include <cstdint>

#include "server/game/call.h"

namespace qf::server {

/// Refuses the request if the purse holds too little.
void Pay(Call& call, Purse purse, uint64_t amount);
void Earn(Call& call, Purse purse, uint32_t amount);

/// Adds the tickets that are due.
void RegenerateTickets(Call& call);

/// Tells the client how long the next story or arena ticket takes.
void SendTicketCountdown(Call& call, Purse ticket);

}  // namespace qf::server
