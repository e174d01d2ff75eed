/*
 * Loads the shared tables and rules, prepares the SQL tables, and runs work on one account at a
 * time. Transact carries a request from the account check through the Call to storage, and hands
 * frames to the client only after the commit.
 */
#include "server/game/realm.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "data/tables/table_files.h"
#include "server/game/call.h"

namespace qf::server {

Realm::Realm(const LocalServer::Options& options)
    : options(options),
      database(table::LoadTables(table::TextFromFolder(options.contentFolder / "bundled"))),
      rules(Rules::Load(options.rulesFolder / "rules.yaml")),
      sql(options.dataFolder.empty() ? "" : options.dataFolder / "accounts.sqlite"),
      secrets(sql),
      random(options.seed.value_or(std::random_device()())) {
    // With AUTOINCREMENT the id of a deleted account is never given out again.
    sql.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT)");
    sql.Run(
        "CREATE TABLE IF NOT EXISTS records (account REFERENCES accounts ON DELETE CASCADE, name, bytes, "
        "PRIMARY KEY (account, name))");
    // The primary key ties a provider's subject to one account; the UNIQUE rule gives an account
    // at most one subject per provider.
    sql.Run(
        "CREATE TABLE IF NOT EXISTS bindings (account REFERENCES accounts ON DELETE CASCADE, provider, "
        "subject, "
        "PRIMARY KEY (provider, subject), UNIQUE (account, provider))");
}

uint64_t Realm::Now() const {
    return static_cast<uint64_t>(std::chrono::system_clock::to_time_t(options.clock()));
}

void Realm::Transact(uint32_t userId, const std::function<void(Call&)>& work) {
    Sql::Transaction transaction(sql);
    Require(HasAccount(userId), "no_account");
    Call call(*this, userId);
    // If this or Store throws, neither the commit nor the sending below is reached.
    work(call);
    call.Store();
    transaction.Commit();

    if (const auto client = clients.find(userId); client != clients.end()) {
        for (std::vector<uint8_t>& frame : call.TakeFrames()) {
            (*client->second)(std::move(frame));
        }
    }
    // The work may have deleted the account. Its client is forgotten only now, so that it still
    // receives the last frames.
    if (!HasAccount(userId)) {
        clients.erase(userId);
    }
}

void Realm::AppendLine(const char* file, const std::string& line) const {
    if (options.dataFolder.empty()) {
        return;
    }
    std::ofstream stream(options.dataFolder / file, std::ios::app);
    // Flushing before the test brings out write errors that buffering would hide.
    if (!(stream << line << '\n' << std::flush)) {
        throw std::runtime_error(std::string(file) + " could not be written");
    }
}

bool Realm::HasAccount(uint32_t userId) {
    return sql.Number("SELECT id FROM accounts WHERE id = ?", {userId}).has_value();
}

}  // namespace qf::server
