// Every request that the client can send has an answer on the server.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "server/features/features.h"
#include "server/game/handlers.h"

namespace qf::server {
namespace {

namespace fs = std::filesystem;

std::string TextOf(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Id -> name of every request message.
std::map<uint32_t, std::string> RequestKinds() {
    std::map<uint32_t, std::string> kinds;
    const std::regex kind(R"re(KIND\{(\d+), "(\w+)"\})re");
    for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_FOLDER) / "net/wire/requests")) {
        const std::string text = TextOf(entry.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), kind);
             match != std::sregex_iterator(); ++match) {
            kinds.emplace(static_cast<uint32_t>(std::stoul((*match)[1])), (*match)[2]);
        }
    }
    return kinds;
}

/// Whether any code of the client, outside the senders themselves, calls the sender of `name`.
bool ClientSends(const std::string& name) {
    const std::string call = "Send" + name + "(";
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || file.stem() == "network_helper" ||
            (file.extension() != ".cpp" && file.extension() != ".h")) {
            continue;
        }
        if (TextOf(file).find(call) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Handlers, EveryRequestThatTheClientSendsIsAnswered) {
    // These are answered before a player is logged in.
    const std::set<std::string> logins{"NewUser",      "LoginGuest",  "LoginLINE",     "LoginAppleID",
                                       "LoginHarvoID", "LoginGoogle", "LoginWithToken"};
    // The protocol has them, but no screen of the client sends them.
    const std::set<std::string> unsent{"Pong", "RemoveInventoryFurniture", "UpdateRegenCatEnergy",
                                       "LeaderboardRewardRequest", "MultiPlayerPlay"};
    Handlers handlers;
    AddFeatures(handlers);

    const std::map<uint32_t, std::string> kinds = RequestKinds();
    ASSERT_GT(kinds.size(), 70u);
    for (const auto& [id, name] : kinds) {
        if (logins.contains(name)) {
            continue;
        }
        if (unsent.contains(name)) {
            EXPECT_FALSE(ClientSends(name)) << name << " is sent now, so the server must answer it";
            continue;
        }
        EXPECT_TRUE(handlers.byRequestId.contains(id)) << "no handler for " << name << " (" << id << ")";
    }
}

}  // namespace
}  // namespace qf::server
