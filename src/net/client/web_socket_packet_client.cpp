/*
 * Turns what happens on one socket into calls on a listener. Connect opens the socket and joins
 * the pump, whose ProcessEvents steps dispatch the socket's events and report its end. Outgoing
 * packets are framed and sent directly; incoming messages are unframed and handed on as a reader.
 */
#include "net/client/web_socket_packet_client.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "net/client/web_socket_process.h"
#include "net/wire/frame.h"

namespace qf::Vusk {

WebSocketPacketClient::WebSocketPacketClient(std::string address) : url(std::move(address)) {
    if (url.empty()) {
        throw std::invalid_argument("Invalid Url : " + url);
    }
    if (!url.starts_with("ws://") && !url.starts_with("wss://")) {
        throw std::invalid_argument("Unsupported protocol: " + url);
    }
    process = WebSocketProcess::GetInstance();
}

void WebSocketPacketClient::SetListener(std::weak_ptr<PacketClientListener> newListener) {
    listener = std::move(newListener);
}

void WebSocketPacketClient::Connect() {
    if (state != State::DISCONNECTED) {
        throw std::logic_error("The packet client is in use already");
    }
    state = State::CONNECTING;

    // The socket is a member, so its handlers cannot outlive `this`.
    WebSocket::Handlers handlers;
    handlers.OnOpen = [this] {
        state = State::CONNECTED;
        Fire(&PacketClientListener::OnConnectionEstablished);
    };
    handlers.OnMessage = [this](const std::vector<uint8_t>& message) { PacketBreaker(message); };
    // Only logs; the listener hears of the failure once ProcessEvents finds the socket closed.
    handlers.OnError = [this](const std::string& text) { Log::Info("Connection Error {} {}", url, text); };
    webSocket.emplace(url, std::move(handlers));
    process->Add(shared_from_this());
}

void WebSocketPacketClient::Send(const PacketWriter& writer) {
    if (!Connected()) {
        throw std::logic_error("The packet client is not connected");
    }
    webSocket->Send(wire::MakeFrame(writer.GetContent(), SEND_BUFFER_SIZE));
}

void WebSocketPacketClient::Close() {
    if (Connected()) {
        webSocket->Close();
        // The client stays in the pump until the socket has really closed, so OnConnectionLost
        // still follows.
        state = State::DISCONNECTING;
    }
}

bool WebSocketPacketClient::Connected() const {
    return webSocket && webSocket->GetState() == WebSocket::State::Open;
}

void WebSocketPacketClient::ProcessEvents() {
    if (state == State::DISCONNECTED) {
        return;
    }
    // The socket exists here, since Connect creates it before joining the pump.
    webSocket->DispatchEvents();
    if (webSocket->GetState() == WebSocket::State::Closed) {
        // A socket that closes while still CONNECTING never opened, so that is an error; from
        // CONNECTED or DISCONNECTING it is a loss.
        Fire(state == State::CONNECTING ? &PacketClientListener::OnConnectionError
                                        : &PacketClientListener::OnConnectionLost);
        process->Remove(*this);
        // Set after the event, so a listener that calls Connect on this client from inside it gets
        // the logic_error.
        state = State::DISCONNECTED;
    }
}

void WebSocketPacketClient::PacketBreaker(const std::vector<uint8_t>& message) {
    const auto packet = wire::OpenFrame(message);
    // A message that is not a valid frame ends the connection, and the listener never sees it.
    if (!packet) {
        Close();
        Log::Error("WebSoket PacketBreaker Error size != Buffet Size");
        return;
    }
    PacketReader reader(*packet);
    Fire(&PacketClientListener::OnPacketReceived, reader);
}

// Locking keeps the listener alive through the call; if it is gone already, the event is skipped.
template <class... Args>
void WebSocketPacketClient::Fire(void (PacketClientListener::*event)(Args&...), Args&... args) {
    if (const auto target = listener.lock()) {
        // A listener that throws must not leave the client between two states.
        RunLogged([&] { (target.get()->*event)(args...); });
    }
}

}  // namespace qf::Vusk
