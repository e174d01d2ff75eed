/// Everything that requests share: the tables, the rules, the stored accounts and who is connected.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "data/tables/database.h"
#include "server/game/handlers.h"
#include "server/game/rules.h"
#include "server/local_server.h"
#include "server/storage/secrets.h"
#include "server/storage/sql.h"
#include "server/web/socket.h"

namespace qf::server {

/// Used on the server's thread only.
class Realm {
public:
    explicit Realm(const LocalServer::Options& options);

    /// Unix seconds.
    uint64_t Now() const;

    /// From 0 up to but not including `count`, which is above 0.
    uint32_t Roll(size_t count) { return static_cast<uint32_t>(random() % count); }
    uint32_t NewSeed() { return static_cast<uint32_t>(random()); }

    /// Runs `work` on an account in one transaction. Once that is stored, what it sent goes to the account's
    /// client, if one is connected. What it throws is passed on.
    void Transact(uint32_t userId, const std::function<void(Call&)>& work);

    /// Adds a line to a text file in the data folder, if there is one.
    void AppendLine(const char* file, const std::string& line) const;

    const LocalServer::Options options;
    const Database database;
    const Rules rules;
    Sql sql;
    Secrets secrets;
    Handlers handlers;
    std::string socketAddress;
    /// The latest connection of each account; it removes itself when it ends.
    std::map<uint32_t, const SocketWriter*> clients;

private:
    bool HasAccount(uint32_t userId);

    std::mt19937 random;
};

}  // namespace qf::server
