/// The logged-in game user and server channel, kept in the preference store for the receipts, so that a
/// purchase that completes before the next login can still be submitted.
#pragma once

#include <optional>
#include <string>

namespace qf::Vusk::IAP {

class UserData {
public:
    static constexpr auto USER_KEY = "_eiu";
    static constexpr auto SERVER_KEY = "iap_server_id";

    void SetUser(const std::string& user);
    /// None when it was never stored, or cannot be read.
    std::optional<std::string> GetUser();
    static void SetServerId(int serverId);
    /// 0 when it was never stored.
    static int GetServerId();

private:
    std::optional<std::string> user;
};

}  // namespace qf::Vusk::IAP
