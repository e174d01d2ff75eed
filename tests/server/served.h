/// A server with a clock and a data folder of its own, and a guest who is logged in to it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "server/local_server.h"
#include "tests/server/client.h"
#include "tests/support/game_data/game_data.h"

namespace qf::server {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Members are built in the order of declaration: the server's options read the tutorial flag, the
// folder and the clock, so those three stand above it. The client comes after the server and is
// therefore destroyed first.
class Served : public testing::Test {
protected:
    static constexpr uint32_t FORMATION_2_3_1 = 53101;
    static constexpr uint32_t NOT_FORCED = 255;
    static inline const std::vector<uint32_t> FIRST_SEVEN{0, 1, 2, 3, 4, 5, 6};
    static inline const std::vector<uint32_t> NO_ENERGY = std::vector<uint32_t>(7);

    /// New accounts begin with the tutorial or start past it.
    explicit Served(bool tutorial = false) : tutorial(tutorial) {
        const Json guest = Post("/api/guest/create", {{"version", 1}}).json;
        password = guest["password"].Text().value();
        // LogInAsGuest reads the user id from the token, so the id is stored before the login that
        // fetches the token's text.
        token.user_id = guest["user_id"].Integer<uint32_t>().value();
        token.token = LogInAsGuest(password).json["token"]["token"].Text().value();
        snapshot = Reconnect();
    }

    ~Served() override { std::filesystem::remove_all(folder); }

    Fetched Post(const std::string& path, const Json::Object& body) {
        return Fetch(server.Origin(), path, Json(body).Dump());
    }

    Fetched LogIn(const std::string& provider, Json::Object body) {
        body.insert(body.end(), {{"version", 1}, {"force_mute", NOT_FORCED}, {"force_lang", NOT_FORCED}});
        return Post("/api/" + provider + "/login", body);
    }

    Fetched LogInAsGuest(const std::string& secret) {
        return LogIn("guest", {{"user_id", token.user_id}, {"password", secret}});
    }

    // The old client is destroyed before the new one connects. The result is all that the server
    // answers to the login, which tests use as a fresh view of the account.
    Replies Reconnect() { return client.emplace(server.Origin()).Ask(request::LoginWithToken{1, token}); }
    Replies Ask(const auto& request) { return client->Ask(request); }
    void Command(const std::string& command) {
        server.Command(token.user_id, command);
        // What the poll returns is dropped here, so a test that needs the replies to a command has
        // to poll for itself.
        client->Poll();
    }

    uint32_t Balance(Purse purse) {
        // Logs in again to read the stored balance, so it replaces the client and has the side
        // effects of a login.
        return Reconnect().Get<reply::UserData>().currency.at(static_cast<size_t>(purse));
    }

    std::string ReadFile(const std::string& name) const { return Files::Read(folder / name).value_or(""); }

    const bool tutorial;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier());
    /// A Tuesday, at noon.
    std::atomic<time_t> now = 1'704'196'800;
    // The clock reads `now` at each call, so a test moves the server's time by adding to it;
    // otherwise time stands still. It is atomic because the server may ask from another thread.
    // The fixed seed repeats the same draws in each run.
    LocalServer server{{.contentFolder = std::filesystem::path(test::BundledFolder()).parent_path(),
                        .dataFolder = folder,
                        .deployment = Deployment::Load("config/deployment.yaml"),
                        .clock = [this] { return std::chrono::system_clock::from_time_t(now); },
                        .tutorial = tutorial,
                        .seed = 1}};
    std::string password;
    wire::AccessToken token{};
    std::optional<Client> client;
    Replies snapshot;
};

}  // namespace qf::server
