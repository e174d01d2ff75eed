/*
 * Holds the user in memory and, encoded, in the preference store; the server id lives in the
 * preferences alone. Once a user is set or decoded, reads are answered from memory.
 */
#include "shop/iap/iap_user_data.h"

#include "core/saved_data/serialize.h"
#include "engine/base/log.h"
#include "engine/io/prefs.h"

namespace qf::Vusk::IAP {

void UserData::SetUser(const std::string& newUser) {
    user = newUser;
    Prefs::SetString(USER_KEY, Serialize::Encode(newUser, true));
}

std::optional<std::string> UserData::GetUser() {
    if (user || !Prefs::HasKey(USER_KEY)) {
        return user;
    }
    // A failed decode leaves user empty, so the next call tries and logs again.
    user = Serialize::Decode<std::string>(Prefs::GetString(USER_KEY), true);
    if (!user) {
        Log::Error("the stored game user of the store cannot be read");
    }
    return user;
}

void UserData::SetServerId(int serverId) {
    Prefs::SetInt(SERVER_KEY, serverId);
}

int UserData::GetServerId() {
    return Prefs::GetInt(SERVER_KEY, 0);
}

}  // namespace qf::Vusk::IAP
