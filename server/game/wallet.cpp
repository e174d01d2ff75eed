/*
 * Routes each balance change through SetBalance, which caps the amount, tells the client and keeps
 * the refill clocks of the two ticket purses in step. Pay and Earn only work out the new total,
 * while RegenerateTickets converts waiting time into tickets.
 */
#include "server/game/wallet.h"

#include <algorithm>

namespace qf::server {
namespace {

/// The client holds balances as signed numbers.
constexpr uint64_t MAX_BALANCE = INT32_MAX;

const Rules::Ticket& RuleOf(const Call& call, Purse ticket) {
    // Any purse but StoryTicket gets the arena rule, so IsRefilling checks the purse first.
    return ticket == Purse::StoryTicket ? call.rules.storyTicket : call.rules.arenaTicket;
}

uint64_t& WaitingSince(Call& call, Purse ticket) {
    return ticket == Purse::StoryTicket ? call.account.storyTicketSince : call.account.arenaTicketSince;
}

uint64_t SecondsWaited(Call& call, Purse ticket) {
    // If the clock has gone back, this gives 0 instead of wrapping.
    return call.now - std::min(call.now, WaitingSince(call, ticket));
}

bool IsRefilling(const Call& call, Purse purse) {
    return (purse == Purse::StoryTicket || purse == Purse::ArenaTicket) &&
           call.account.Balance(purse) < RuleOf(call, purse).limit;
}

void SetBalance(Call& call, Purse purse, uint64_t amount) {
    const bool wasRefilling = IsRefilling(call, purse);
    const auto code = static_cast<uint32_t>(purse);
    call.account.currency.at(code) = static_cast<uint32_t>(std::min(amount, MAX_BALANCE));
    call.Send(reply::UpdateUserCurrency{code, call.account.Balance(purse)});
    // Going from full to below the limit starts the clock. A further payment leaves it running, so
    // the time already waited still counts.
    if (wasRefilling != IsRefilling(call, purse)) {
        WaitingSince(call, purse) = call.now;
        SendTicketCountdown(call, purse);
    }
}

}  // namespace

void Pay(Call& call, Purse purse, uint64_t amount) {
    Require(call.account.Balance(purse) >= amount, "not_enough_currency");
    SetBalance(call, purse, call.account.Balance(purse) - amount);
}

void Earn(Call& call, Purse purse, uint32_t amount) {
    // Added in 64 bits, so the sum cannot wrap before it is capped.
    SetBalance(call, purse, uint64_t{call.account.Balance(purse)} + amount);
}

void RegenerateTickets(Call& call) {
    for (const Purse ticket : {Purse::StoryTicket, Purse::ArenaTicket}) {
        const Rules::Ticket& rule = RuleOf(call, ticket);
        const uint64_t due = SecondsWaited(call, ticket) / rule.seconds;
        if (due == 0 || !IsRefilling(call, ticket)) {
            continue;
        }
        // Moves on by whole periods only: with 300 seconds per ticket and 700 waited, two are due
        // and 100 seconds carry over. SetBalance must follow, as it resets the clock on reaching
        // the limit.
        WaitingSince(call, ticket) += due * rule.seconds;
        SetBalance(call, ticket, std::min<uint64_t>(call.account.Balance(ticket) + due, rule.limit));
        // SetBalance sends a countdown only when refilling starts or stops, so a purse that is
        // still filling needs one here.
        if (IsRefilling(call, ticket)) {
            SendTicketCountdown(call, ticket);
        }
    }
}

void SendTicketCountdown(Call& call, Purse ticket) {
    const uint32_t period = RuleOf(call, ticket).seconds;
    const uint32_t seconds =
        IsRefilling(call, ticket) ? period - static_cast<uint32_t>(SecondsWaited(call, ticket) % period) : 0;
    if (ticket == Purse::StoryTicket) {
        call.Send(reply::UpdateTicketSingleRegenTime{seconds});
    } else {
        call.Send(reply::UpdateTicketMultiRegenTime{seconds});
    }
}

}  // namespace qf::server
