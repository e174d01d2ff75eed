// The accounts file, as two servers started at once share it: each write waits for the other's, and none is
// lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/crypto.h"
#include "server/storage/sql.h"

namespace qf::server {
namespace {

namespace fs = std::filesystem;

class SharedFile : public testing::Test {
protected:
    SharedFile() {
        fs::create_directories(folder);
        Sql(file).Run("CREATE TABLE counters (name PRIMARY KEY, value)");
        Sql(file).Run("INSERT INTO counters VALUES ('silver', 0)");
    }
    ~SharedFile() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static int64_t Silver(Sql& sql) {
        return *sql.Number("SELECT value FROM counters WHERE name = 'silver'");
    }

    const fs::path folder = fs::temp_directory_path() / ("quillfen-" + Crypto::RandomIdentifier());
    const fs::path file = folder / "accounts.sqlite";
};

// Each side reads the balance and then writes it back raised, as a request does with a player's records.
TEST_F(SharedFile, TwoConnectionsThatWriteAtOnceWaitForEachOtherAndLoseNoWrite) {
    constexpr int RAISES = 200;
    std::vector<std::string> failures(2);
    std::vector<std::thread> servers;
    for (std::string& failure : failures) {
        servers.emplace_back([this, &failure] {
            try {
                Sql sql(file);
                for (int raise = 0; raise < RAISES; ++raise) {
                    Sql::Transaction transaction(sql);
                    const int64_t silver = Silver(sql);
                    std::this_thread::yield();
                    sql.Run("UPDATE counters SET value = ? WHERE name = 'silver'", {silver + 1});
                    transaction.Commit();
                }
            } catch (const std::exception& error) {
                failure = error.what();
            }
        });
    }
    for (std::thread& server : servers) {
        server.join();
    }
    EXPECT_EQ(failures, std::vector<std::string>(2));
    Sql sql(file);
    EXPECT_EQ(Silver(sql), 2 * RAISES);
}

TEST_F(SharedFile, AnInnerTransactionUndoesOnlyItsOwnWritesAndTheOuterOneAll) {
    Sql sql(file);
    {
        Sql::Transaction outer(sql);
        sql.Run("UPDATE counters SET value = 1");
        {
            const Sql::Transaction inner(sql);
            sql.Run("UPDATE counters SET value = 2");
        }
        EXPECT_EQ(Silver(sql), 1);
        {
            Sql::Transaction inner(sql);
            sql.Run("UPDATE counters SET value = 3");
            inner.Commit();
        }
        outer.Commit();
    }
    EXPECT_EQ(Silver(sql), 3);
    {
        const Sql::Transaction outer(sql);
        sql.Run("UPDATE counters SET value = 4");
    }
    EXPECT_EQ(Silver(sql), 3);
    // A connection with no transaction open writes at once, and another one sees it.
    sql.Run("UPDATE counters SET value = 5");
    Sql other(file);
    EXPECT_EQ(Silver(other), 5);
}

}  // namespace
}  // namespace qf::server
