/// One SQLite file, reached only through statements with bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace qf::server {

class Sql {
public:
    using Value = std::variant<int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;
    /// Every column as its bytes; a number in decimal.
    using Row = std::vector<std::string>;

    /// Undoes what was written during its life unless it is committed. Transactions nest.
    class Transaction {
    public:
        explicit Transaction(Sql& sql);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Sql& sql;
        const bool outermost;
        bool committed = false;
    };

    /// An empty path keeps everything in memory. Every failure throws std::runtime_error. Other connections
    /// may share the file: a statement waits a while for their writes before it fails.
    explicit Sql(const std::filesystem::path& file);
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;
    ~Sql();

    std::vector<Row> Run(const char* statement, Values values = {});

    /// The first column of the first row.
    std::optional<std::string> Text(const char* statement, Values values = {});
    std::optional<int64_t> Number(const char* statement, Values values = {});

private:
    sqlite3* connection = nullptr;
    /// How many transactions are open.
    int depth = 0;
};

}  // namespace qf::server
