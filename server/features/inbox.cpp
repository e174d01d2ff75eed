// The inbox: a read-only list of what the server has granted, with the number not yet seen.
#include <string>

#include "server/features/features.h"

namespace qf::server {
namespace {

constexpr size_t KEPT_ENTRIES = 50;

// Ids rise by one with each entry, so a single number, the last id read, separates seen entries
// from unseen ones and no entry needs a flag.
struct Inbox {
    static constexpr auto NAME = "Inbox";

    /// Newest last.
    std::vector<wire::InboxEntry> entries;
    // Stored rather than taken from the entries, so the numbering goes on whichever of them have
    // been dropped.
    uint32_t lastId = 0;
    uint32_t lastRead = 0;

    static void Describe(auto& self, auto& fields) {
        fields(self.entries, wire::U32(self.lastId), wire::U32(self.lastRead));
    }
};

// Counts only entries still kept: after 60 unseen grants the answer is 50.
uint32_t Unread(const Inbox& inbox) {
    return static_cast<uint32_t>(std::ranges::count_if(
        inbox.entries, [&](const wire::InboxEntry& entry) { return entry.msg_id > inbox.lastRead; }));
}

void SendUnread(Call& call) {
    constexpr uint32_t MOST = 255;
    call.Send(reply::InboxUnread{std::min(Unread(call.Record<Inbox>()), MOST)});
}

/// The entry's content: a YAML map of what was given.
std::string ContentOf(const wire::RewardResult& result) {
    // An amount of 0 or an empty list leaves its key out. For 500 silver and three of item 12 the
    // text is "silver: 500", then "items:", then "  - {id: 12, quantity: 3}", each on its own
    // line.
    std::string text;
    const auto amount = [&text](const char* key, uint32_t value) {
        if (value > 0) {
            text += std::string(key) + ": " + std::to_string(value) + "\n";
        }
    };
    amount("gold", result.gold);
    amount("silver", result.silver);
    amount("ticket_single", result.ticket_single);
    amount("ticket_multi", result.ticket_multi);
    amount("ticket_sweep", result.ticket_sweep);
    if (!result.items.empty()) {
        text += "items:\n";
        for (const wire::Item& item : result.items) {
            text += "  - {id: " + std::to_string(item.id) + ", quantity: " + std::to_string(item.quantity) +
                    "}\n";
        }
    }
    if (!result.equipments.empty()) {
        text += "equipments:\n";
        for (const wire::Equipment& equipment : result.equipments) {
            text += "  - {id: " + std::to_string(equipment.id) +
                    ", quantity: " + std::to_string(equipment.quantity) +
                    ", rank: " + std::to_string(equipment.rank) + "}\n";
        }
    }
    if (!result.cats.empty()) {
        text += "cats:\n";
        for (const wire::CatReward& cat : result.cats) {
            const wire::CatAppearance& looks = cat.appearance;
            text += "  - {id: " + std::to_string(cat.id) + ", rank: " + std::to_string(cat.rank) +
                    ", appearance: {shape: " + std::to_string(looks.shape) +
                    ", texture: " + std::to_string(looks.texture) + ", face: " + std::to_string(looks.face) +
                    "}}\n";
        }
    }
    return text;
}

void AskUnread(Call& call, const request::InboxRequest&) {
    SendUnread(call);
}

void ShowEntries(Call& call, const request::InboxRequestMore&) {
    Inbox& inbox = call.Record<Inbox>();
    // A reversed copy; the stored list must stay newest last, because AddToInbox drops entries
    // from its front.
    std::vector<wire::InboxEntry> newestFirst(inbox.entries.rbegin(), inbox.entries.rend());
    // The reply carries the old mark, which still tells new entries from seen ones. Only then does
    // the mark move to the newest id, and the count sent after it is 0. Moving the mark first
    // would show every entry as read.
    call.Send(reply::InboxContent{inbox.lastRead, std::move(newestFirst)});
    inbox.lastRead = inbox.lastId;
    SendUnread(call);
}

}  // namespace

void AddToInbox(Call& call, uint32_t type, const wire::RewardResult& result) {
    Inbox& inbox = call.Record<Inbox>();
    // The id is raised before use, so the first entry gets 1 and is unread against the initial
    // mark of 0.
    inbox.entries.push_back({++inbox.lastId, type, ContentOf(result), static_cast<uint32_t>(call.now)});
    // One entry is added per call, so dropping the single oldest is enough to hold the limit.
    if (inbox.entries.size() > KEPT_ENTRIES) {
        inbox.entries.erase(inbox.entries.begin());
    }
    SendUnread(call);
}

// Merges the results into one entry, so a draw of ten takes one of the kept places and not ten.
// Lists are joined as they are: the same item won twice gets two lines.
void AddToInbox(Call& call, uint32_t type, const std::vector<wire::RewardResult>& results) {
    wire::RewardResult all;
    const auto add = [](uint32_t& sum, uint32_t more) {
        // Sums stop at the largest value. The test subtracts instead of adding, since the addition
        // itself could wrap.
        sum = more > UINT32_MAX - sum ? UINT32_MAX : sum + more;
    };
    const auto append = [](auto& list, const auto& more) {
        list.insert(list.end(), more.begin(), more.end());
    };
    for (const wire::RewardResult& result : results) {
        add(all.gold, result.gold);
        add(all.silver, result.silver);
        add(all.ticket_single, result.ticket_single);
        add(all.ticket_multi, result.ticket_multi);
        add(all.ticket_sweep, result.ticket_sweep);
        add(all.fusion, result.fusion);
        append(all.items, result.items);
        append(all.unique, result.unique);
        append(all.furnitures, result.furnitures);
        append(all.equipments, result.equipments);
        append(all.cats, result.cats);
    }
    AddToInbox(call, type, all);
}

void SendInboxUnread(Call& call) {
    SendUnread(call);
}

void AddInbox(Handlers& handlers) {
    handlers.Add(AskUnread);
    handlers.Add(ShowEntries);
}

}  // namespace qf::server
