// Whatever a logged-in client sends, the server answers without failing, and the game can read every reply.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <vector>

#include "net/client/api_translator.h"
#include "net/client/delegate_receiver.h"
#include "net/wire/frame.h"
#include "server/features/features.h"
#include "server/game/frontend.h"
#include "server/game/realm.h"
#include "server/login/logins.h"
#include "tests/support/game_data/game_data.h"

namespace qf::server {
namespace {

void Insist(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// One server without a data folder, kept for every input, and a guest who is logged in to it.
class Served {
public:
    Served() : realm(Options()) { AddFeatures(realm.handlers); }

    /// A fresh connection of the guest, made again if an input deleted the account.
    std::unique_ptr<SocketReader> Connect(std::vector<std::vector<uint8_t>>& heard) {
        if (!token || !IsValid(realm, *token)) {
            const reply::NewUserData guest = CreateGuestAccount(realm);
            token = LogIn(realm, {Provider::Guest, std::to_string(guest.user_id), guest.password}, 255, 255)
                        ->token;
        }
        auto frontend = OpenFrontend(realm, [&heard](std::vector<uint8_t> frame) { heard.push_back(frame); });
        frontend->Receive(FrameOf(request::LoginWithToken{wire::PROTOCOL_VERSION, *token}));
        Insist(!heard.empty());
        return frontend;
    }

private:
    static LocalServer::Options Options() {
        LocalServer::Options options{
            .contentFolder = std::filesystem::path(test::BundledFolder()).parent_path(),
            // A fixed day, so that an input does the same each time.
            .clock = [] { return std::chrono::system_clock::from_time_t(1'704'196'800); },
            .tutorial = false,
            .seed = 1};
        options.rulesFolder = options.contentFolder / "../config/server";
        return options;
    }

    Realm realm;
    std::optional<wire::AccessToken> token;
};

/// Each reply is a sound frame that the game's reader takes whole.
void CheckReplies(const std::vector<std::vector<uint8_t>>& heard) {
    static DelegateReceiver receiver;
    for (const std::vector<uint8_t>& frame : heard) {
        const auto packet = wire::OpenFrame(frame);
        Insist(packet.has_value());
        Vusk::PacketReader reader(*packet);
        ApiTranslator::DispatchPacket(receiver, reader);
        Insist(reader.GetRemaining() == 0);
    }
}

}  // namespace
}  // namespace qf::server

/// The input is a list of requests, each an id and a payload after one byte that gives their length; what is
/// left over is sent as it stands, as a message that need not be a frame.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qf::server;
    static Served served;
    std::vector<std::vector<uint8_t>> heard;
    const auto frontend = served.Connect(heard);

    std::span<const uint8_t> rest(data, size);
    while (!rest.empty() && rest[0] >= qf::wire::MESSAGE_ID_SIZE && rest[0] < rest.size()) {
        const std::span<const uint8_t> packet = rest.subspan(1, rest[0]);
        rest = rest.subspan(1 + packet.size());
        heard.clear();
        frontend->Receive(qf::wire::MakeFrame(packet));
        CheckReplies(heard);
    }
    heard.clear();
    try {
        frontend->Receive(rest);
    } catch (const std::runtime_error&) {
        // Not a frame: the connection would end.
        Insist(!qf::wire::OpenFrame(rest));
        return 0;
    }
    CheckReplies(heard);
    return 0;
}
