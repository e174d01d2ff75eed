/*
 * Loads an account's records on first use and writes back those whose bytes changed. The
 * constructor fetches the `Account` record through `Record`, which keeps the bytes from `Fetch`;
 * `Store` encodes every loaded record again and compares it with them.
 */
#include "server/game/call.h"

#include <algorithm>

namespace qf::server {

Call::Call(Realm& realm, uint32_t userId)
    : realm(realm),
      database(realm.database),
      rules(realm.rules),
      userId(userId),
      now(realm.Now()),
      account(Record<Account>()) {}

void Call::Count(std::string_view event, uint32_t times) {
    for (const auto counter : realm.handlers.counters) {
        counter(*this, event, times);
    }
}

void Call::Store() {
    for (const auto& [name, record] : records) {
        Vusk::PacketWriter writer;
        record.write(writer);
        const std::span<const uint8_t> bytes = writer.GetContent();
        // A record whose type gained a field encodes longer than its stored bytes, so it is
        // written even if nobody changed it.
        if (!std::ranges::equal(bytes, record.stored)) {
            // Writes nothing for an account that this call deleted.
            realm.sql.Run("REPLACE INTO records SELECT id, ?, ? FROM accounts WHERE id = ?",
                          {name, std::string(bytes.begin(), bytes.end()), userId});
        }
    }
}

// A record without a row comes back empty, and the padding in `Record` turns that into zeros.
std::vector<uint8_t> Call::Fetch(std::string_view name) const {
    const std::string bytes =
        realm.sql.Text("SELECT bytes FROM records WHERE account = ? AND name = ?", {userId, name})
            .value_or("");
    return {bytes.begin(), bytes.end()};
}

}  // namespace qf::server
