/*
 * Turns what a connection reports on the network thread into state changes and handler calls on
 * the main thread. The connection's callback only fills the inbox, and `DispatchEvents` drains it
 * later. Sending and closing pass straight to the connection, but only while the state is `Open`.
 */
#include "engine/websocket/web_socket.h"

#include <stdexcept>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "engine/io/http.h"
#include "engine/websocket/connection.h"
#include "engine/websocket/inbox.h"

namespace qf {
namespace {

using websocket::Notice;

struct SocketSettings {
    bool awaitAnswers = false;
    /// PEM certificates trusted besides the system's.
    std::string extraRoots;
};

}  // namespace

WebSocket::WebSocket(const std::string& url, Handlers handlers)
    : handlers(std::move(handlers)), inbox(std::make_shared<websocket::Inbox>()) {
    inbox->Expect(Notice::Kind::Opened);
    try {
        // The callback holds the inbox and not the socket, so a notice that comes after the
        // destructor still has somewhere to go.
        connection =
            websocket::Connection::Open(websocket::Address::Parse(url), RunState<SocketSettings>().extraRoots,
                                        [inbox = inbox](Notice notice) { inbox->Put(std::move(notice)); });
    } catch (const std::invalid_argument& error) {
        // `connection` stays null here. The notice ends the wait for `Opened` and surfaces at the
        // next `DispatchEvents`, as a network failure would.
        inbox->Put({.kind = Notice::Kind::Closed, .error = error.what()});
    }
}

WebSocket::~WebSocket() {
    inbox->Abandon();
    if (connection && state != State::Closing) {
        connection->Abort();
    }
}

void WebSocket::Send(std::vector<uint8_t> message) {
    if (state != State::Open) {
        return;
    }
    connection->Send(std::move(message));
    if (RunState<SocketSettings>().awaitAnswers) {
        // Registered before the probe leaves, since the answer may arrive on the other thread
        // before `Probe` returns.
        inbox->Expect(Notice::Kind::Echo);
        connection->Probe();
    }
}

void WebSocket::Close() {
    if (state != State::Open) {
        return;
    }
    state = State::Closing;
    inbox->Expect(Notice::Kind::Closed);
    connection->Close();
}

void WebSocket::DispatchEvents() {
    for (Notice& notice : inbox->Take()) {
        switch (notice.kind) {
            case Notice::Kind::Opened:
                // Set before the handler runs, so that `OnOpen` can already send.
                state = State::Open;
                RunLogged([&] { CallIfSet(handlers.OnOpen); });
                break;
            case Notice::Kind::Message:
                RunLogged([&] { CallIfSet(handlers.OnMessage, std::move(notice.message)); });
                break;
            case Notice::Kind::Echo:
                // `Put` has already released the wait, so nothing is left to do.
                break;
            case Notice::Kind::Closed:
                if (!notice.error.empty()) {
                    RunLogged([&] { CallIfSet(handlers.OnError, notice.error); });
                }
                state = State::Closed;
                break;
        }
    }
}

void WebSocket::CountAnswersAsPendingIo() {
    RunState<SocketSettings>().awaitAnswers = true;
}

void WebSocket::TrustExtraRoot(const std::filesystem::path& pemFile) {
    RunState<SocketSettings>().extraRoots = Http::ReadTrustRoot(pemFile);
}

}  // namespace qf
