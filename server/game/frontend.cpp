/*
 * Answers the messages of one client, first its logins and then its player's requests. `Receive`
 * opens the frame, reads the request's id and passes the rest to `Answer`, turning exceptions from
 * there into replies. `Enter` ties the connection to an account by putting its writer into
 * `realm.clients`, and `AnswerPlayer` checks that entry before it runs a handler in a transaction.
 */
#include "server/game/frontend.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "server/features/features.h"
#include "server/game/call.h"
#include "server/game/inventory.h"
#include "server/login/logins.h"

namespace qf::server {
namespace {

/// What the client does once the player has confirmed an error.
constexpr uint32_t LOG_IN_AGAIN = 1;

// The address of `write` marks this connection as the account's current one, so the object must
// stay in place while it is logged in.
class Frontend final : public SocketReader {
public:
    Frontend(Realm& realm, SocketWriter write) : realm(realm), write(std::move(write)) {}
    ~Frontend() override { Leave(); }

    void Receive(std::span<const uint8_t> message) override {
        const auto packet = wire::OpenFrame(message);
        // Thrown outside the `try` below, so the caller gets it and the client gets no reply.
        if (!packet) {
            throw std::runtime_error("not a frame");
        }
        Vusk::PacketReader reader(*packet);
        const uint32_t id = reader.ReadUint16();
        try {
            Answer(id, reader);
        } catch (const InventoryFull& full) {
            // Tells the client which lists are full, where a `Refusal` gives only a code.
            Send(full.lists);
        } catch (const Refusal& refusal) {
            Send(reply::DialogCode{refusal.code});
        } catch (const std::exception& error) {
            // The details stay in the server's log; the client gets just the general code.
            fmt::print(stderr, "Request {} failed: {}\n", id, error.what());
            Send(reply::DialogCode{Refusal::INVALID});
        }
    }

private:
    void Answer(uint32_t id, Vusk::PacketReader& reader) {
        switch (id) {
            case request::NewUser::KIND.id:
                // Neither this nor the logins that follow register the connection. Only
                // `LoginWithToken` does, through `Enter`.
                return IfVersionFits<request::NewUser>(reader,
                                                       [&](const auto&) { Send(CreateGuestAccount(realm)); });
            case request::LoginGuest::KIND.id:
                return AnswerLogin<request::LoginGuest>(reader);
            case request::LoginLINE::KIND.id:
                return AnswerLogin<request::LoginLINE>(reader);
            case request::LoginAppleID::KIND.id:
                return AnswerLogin<request::LoginAppleID>(reader);
            case request::LoginHarvoID::KIND.id:
                return AnswerLogin<request::LoginHarvoID>(reader);
            case request::LoginGoogle::KIND.id:
                return AnswerLogin<request::LoginGoogle>(reader);
            case request::LoginWithToken::KIND.id:
                return IfVersionFits<request::LoginWithToken>(reader,
                                                              [&](const auto& login) { Enter(login.token); });
            default:
                return AnswerPlayer(id, reader);
        }
    }

    template <class Request>
    void IfVersionFits(Vusk::PacketReader& reader, const auto& answer) {
        // The version must match exactly. It is compared after the whole request has been decoded.
        if (const auto login = wire::Read<Request>(reader); login.version == wire::PROTOCOL_VERSION) {
            answer(login);
        } else {
            Send(reply::InvalidProtocolVersion{});
        }
    }

    template <class Request>
    void AnswerLogin(Vusk::PacketReader& reader) {
        IfVersionFits<Request>(reader, [&](const Request& login) {
            if (const auto forward = LogIn(realm, CredentialsOf(login), login.force_mute, login.force_lang)) {
                Send(*forward);
            } else {
                Send(reply::ErrorLogin{"401", "Unauthorized"});
            }
        });
    }

    void Enter(const wire::AccessToken& token) {
        // Must run before `userId` changes, because it looks up the old one. A refused token
        // therefore also ends the login this connection had.
        Leave();
        if (!IsValid(realm, token)) {
            return Send(reply::Error{"session_ended", "", LOG_IN_AGAIN});
        }
        userId = token.user_id;
        // An older connection would go on with slots that no longer hold.
        realm.clients[userId] = &write;
        realm.Transact(userId, SendSnapshot);
    }

    void AnswerPlayer(uint32_t id, Vusk::PacketReader& reader) {
        if (!IsLoggedIn()) {
            // This answers a ping only before login. Afterwards a ping needs a handler in the
            // table like any other request, or it is refused as "not_available".
            return id == request::Ping::KIND.id ? Send(reply::Pong{})
                                                : Send(reply::Error{"session_ended", "", LOG_IN_AGAIN});
        }
        const auto handler = realm.handlers.byRequestId.find(id);
        Require(handler != realm.handlers.byRequestId.end(), "not_available");
        realm.Transact(userId, [&](Call& call) {
            // Runs first and on the same `Call`, so the handler sees what it changed in the
            // records.
            PassTime(call);
            handler->second(call, reader);
        });
    }

    // Compares the writer as well as the id: once a newer connection has taken the account, this
    // one counts as logged out and its requests get "session_ended".
    bool IsLoggedIn() const {
        const auto client = realm.clients.find(userId);
        return client != realm.clients.end() && client->second == &write;
    }

    // Erases only its own entry. When an old connection closes after a newer one has entered, the
    // newer one stays logged in.
    void Leave() {
        if (IsLoggedIn()) {
            realm.clients.erase(userId);
        }
    }

    void Send(const auto& message) { write(FrameOf(message)); }

    Realm& realm;
    SocketWriter write;
    uint32_t userId = 0;
};

}  // namespace

std::unique_ptr<SocketReader> OpenFrontend(Realm& realm, SocketWriter write) {
    return std::make_unique<Frontend>(realm, std::move(write));
}

}  // namespace qf::server
