/// Carries a connection's notices from the network thread to the main thread.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/pending_io.h"
#include "engine/websocket/connection.h"

namespace qf::websocket {

/// Thread-safe. It also keeps a `PendingIo` alive for each notice that is awaited.
class Inbox {
public:
    /// Announces that a notice of this kind is on its way. The end of the connection settles them all.
    void Expect(Notice::Kind kind);

    /// Stops waiting for anything, for good.
    void Abandon();

    void Put(Notice notice);

    /// The notices so far, oldest first. `Closed` is held back until it is the only one.
    std::vector<Notice> Take();

private:
    struct Expectation {
        Notice::Kind kind;
        PendingIo pending;
    };

    std::mutex mutex;
    std::vector<Notice> notices;
    std::optional<Notice> closed;
    std::deque<Expectation> expected;
    bool ended = false;
};

}  // namespace qf::websocket
