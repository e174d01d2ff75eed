/*
 * Holds notices under one lock until the main thread takes them, releasing the oldest wait when
 * its kind arrives.
 */
#include "engine/websocket/inbox.h"

#include <utility>

namespace qf::websocket {

void Inbox::Expect(Notice::Kind kind) {
    const std::scoped_lock lock(mutex);
    // After the end nothing could settle a new wait, so none is added.
    if (!ended) {
        expected.push_back({kind, {}});
    }
}

void Inbox::Abandon() {
    const std::scoped_lock lock(mutex);
    ended = true;
    expected.clear();
}

void Inbox::Put(Notice notice) {
    const std::scoped_lock lock(mutex);
    if (notice.kind == Notice::Kind::Closed) {
        closed = std::move(notice);
        ended = true;
        expected.clear();
        return;
    }
    // Only the front is compared: while an Echo is awaited, a Message passes without ending the
    // wait.
    if (!expected.empty() && expected.front().kind == notice.kind) {
        expected.pop_front();
    }
    notices.push_back(std::move(notice));
}

std::vector<Notice> Inbox::Take() {
    const std::scoped_lock lock(mutex);
    if (notices.empty() && closed) {
        notices.push_back(*std::exchange(closed, std::nullopt));
    }
    return std::exchange(notices, {});
}

}  // namespace qf::websocket
