/// One request's view of one account: its records inside a transaction, and the replies queued so far.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/wire/codec.h"
#include "net/wire/frame.h"
#include "net/wire/replies.h"
#include "net/wire/requests.h"
#include "server/game/account.h"
#include "server/game/realm.h"
#include "server/game/refusal.h"

namespace qf::server {

namespace request = wire::request;
namespace reply = wire::reply;

template <class Message>
std::vector<uint8_t> FrameOf(const Message& message) {
    const Vusk::PacketWriter packet = wire::Encode(message);
    return wire::MakeFrame(packet.GetContent());
}

class Call {
    // Declared first, since `account` is one of them.
    struct LoadedRecord {
        std::vector<uint8_t> stored;
        std::any value;
        std::function<void(Vusk::PacketWriter&)> write;
    };
    std::map<std::string, LoadedRecord> records;

public:
    Call(Realm& realm, uint32_t userId);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    /// The account's record of a type that has a `NAME` and a `Describe`, as messages do. It starts with
    /// zeros, and changes to it are stored. A field added at its end is zero in older accounts.
    template <class T>
    T& Record() {
        LoadedRecord& record = records[T::NAME];
        if (!record.value.has_value()) {
            record.stored = Fetch(T::NAME);
            std::vector<uint8_t> padded = record.stored;
            padded.resize(padded.size() + ROOM_FOR_NEW_FIELDS);
            Vusk::PacketReader reader(padded);
            const T& value = record.value.emplace<T>(wire::Read<T>(reader));
            record.write = [&value](Vusk::PacketWriter& writer) { wire::Write(writer, value); };
        }
        return std::any_cast<T&>(record.value);
    }

    template <class Reply>
    void Send(const Reply& message) {
        frames.push_back(FrameOf(message));
    }

    /// Reports something that missions count, such as "win_story".
    void Count(std::string_view event, uint32_t times = 1);

    /// Empties the queue of replies.
    std::vector<std::vector<uint8_t>> TakeFrames() { return std::exchange(frames, {}); }

    /// Writes the records that changed.
    void Store();

    Realm& realm;
    const Database& database;
    const Rules& rules;
    const uint32_t userId;
    /// Unix seconds.
    const uint64_t now;
    Account& account;

private:
    static constexpr size_t ROOM_FOR_NEW_FIELDS = 512;

    std::vector<uint8_t> Fetch(std::string_view name) const;

    std::vector<std::vector<uint8_t>> frames;
};

}  // namespace qf::server
