/*
 * Sells draws from boxes: a request is checked and paid for, then for each draw one roll picks a
 * group by its rate and a second roll picks a reward inside it. Rewards are granted as they are
 * drawn, so the checks and the payment must come first. The results go out in one reply and into
 * the inbox as one entry. The tutorial box has conditions of its own in place of the rules' list.
 */
#include <algorithm>

#include "server/features/features.h"
#include "server/game/inventory.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

/// The rates of a box's groups add up to this, in thousandths of a percent.
constexpr uint32_t WHOLE_RATE = 100000;

// Any other currency is refused here, before Pay is called.
Purse PurseOf(CurrencyType type) {
    Require(type == CurrencyType::Gold || type == CurrencyType::Silver);
    return type == CurrencyType::Gold ? Purse::Gold : Purse::Silver;
}

/// A group by its rate; what the rates leave over falls to the last group.
const table::GachaRate& DrawGroup(Call& call, const table::GachaEntry& box) {
    Require(!box.Rate.empty());
    // With rates 70000, 25000 and 5000, a roll of 80000 is past 70000 but under 95000, so the
    // second group is drawn.
    const uint32_t roll = call.realm.Roll(WHOLE_RATE);
    double reached = 0;
    for (const table::GachaRate& group : box.Rate) {
        reached += group.GroupRate;
        if (roll < reached) {
            return group;
        }
    }
    return box.Rate.back();
}

wire::GachaResultData DrawOnce(Call& call, const table::GachaEntry& box) {
    const table::GachaRate& group = DrawGroup(call, box);
    Require(!group.Reward.empty());
    const Reward& reward = group.Reward[call.realm.Roll(group.Reward.size())];
    // The effect must fit a byte: -1 becomes 0 and 300 becomes 255.
    return {.effect = static_cast<uint32_t>(std::clamp(group.Effect, 0, UINT8_MAX)),
            .result = Grant(call, {reward})};
}

void OpenGacha(Call& call, const request::GachaOpen& open) {
    const bool tutorial = open.id == TUTORIAL_GACHA;
    Require((tutorial ? TutorialGachaDrawable(call)
                      : std::ranges::find(call.rules.gachas, open.id) != call.rules.gachas.end()) &&
            call.database.GetGachaEntry().Contains(open.id));
    const table::GachaEntry& box = call.database.GetGacha(open.id);
    const table::GachaCost& cost = AtSlot(box.Costs, open.index);
    // A negative price would turn into a huge amount when cast for Pay.
    Require(cost.Roll > 0 && cost.Cost.Cost > 0);
    RequireRoom(call);
    Pay(call, PurseOf(cost.Cost.CurrencyType), static_cast<uint64_t>(cost.Cost.Cost));
    reply::GachaResult result;
    for (int draw = 0; draw < cost.Roll; ++draw) {
        result.data.push_back(DrawOnce(call, box));
    }
    call.Count("open_gacha", static_cast<uint32_t>(cost.Roll));
    std::vector<wire::RewardResult> drawn;
    for (const wire::GachaResultData& draw : result.data) {
        drawn.push_back(draw.result);
    }
    AddToInbox(call, INBOX_GACHA, drawn);
    call.Send(result);
    if (tutorial) {
        DrewTutorialGacha(call);
    }
}

void ReloadGachas(Call& call, const request::GachaReload& /*reload*/) {
    SendGachas(call);
}

}  // namespace

void SendGachas(Call& call) {
    reply::GachaActiveList gachas;
    // The tutorial box, while open, heads the list.
    if (TutorialGachaOpen(call)) {
        gachas.list.push_back({.gacha_id = TUTORIAL_GACHA});
    }
    for (const std::string& id : call.rules.gachas) {
        gachas.list.push_back({.gacha_id = id});
    }
    call.Send(gachas);
}

void AddGacha(Handlers& handlers) {
    handlers.Add(OpenGacha);
    handlers.Add(ReloadGachas);
}

}  // namespace qf::server
