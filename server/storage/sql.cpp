#include "server/storage/sql.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace qf::server {
namespace {

constexpr int BUSY_WAIT_MS = 10'000;

void Check(sqlite3* connection, int result, int expected = SQLITE_OK) {
    if (result != expected) {
        throw std::runtime_error(fmt::format("the server's database failed: {}", sqlite3_errmsg(connection)));
    }
}

int Bind(sqlite3_stmt* statement, int position, const Sql::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto bytes = std::get<std::string_view>(value);
    // A null pointer would bind NULL.
    return sqlite3_bind_blob64(statement, position, bytes.empty() ? "" : bytes.data(), bytes.size(), nullptr);
}

Sql::Row ReadRow(sqlite3_stmt* statement) {
    Sql::Row row(static_cast<size_t>(sqlite3_column_count(statement)));
    for (int column = 0; std::string & text : row) {
        if (const void* bytes = sqlite3_column_blob(statement, column)) {
            text.assign(static_cast<const char*>(bytes),
                        static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        ++column;
    }
    return row;
}

}  // namespace

// The outermost transaction takes the file's write lock at its start, so that another server on the same file
// makes it wait there rather than fail after it has read. Inner ones are savepoints within it.
Sql::Transaction::Transaction(Sql& sql) : sql(sql), outermost(sql.depth == 0) {
    sql.Run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
    ++sql.depth;
}

Sql::Transaction::~Transaction() {
    --sql.depth;
    if (!committed) {
        sqlite3_exec(sql.connection, outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr,
                     nullptr, nullptr);
    }
}

void Sql::Transaction::Commit() {
    sql.Run(outermost ? "COMMIT" : "RELEASE work");
    committed = true;
}

Sql::Sql(const std::filesystem::path& file) {
    try {
        const int opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
        Check(connection, opened);
        // Two games started at once each have a server on the same file: one waits for the other's write.
        Check(connection, sqlite3_busy_timeout(connection, BUSY_WAIT_MS));
        Run("PRAGMA foreign_keys = ON");
        Run("PRAGMA journal_mode = WAL");
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
}

Sql::~Sql() {
    sqlite3_close(connection);
}

std::vector<Sql::Row> Sql::Run(const char* statement, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    for (int position = 1; const Value& value : values) {
        Check(connection, Bind(prepared, position++, value));
    }
    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(ReadRow(prepared));
    }
    Check(connection, result, SQLITE_DONE);
    return rows;
}

std::optional<std::string> Sql::Text(const char* statement, Values values) {
    const std::vector<Row> rows = Run(statement, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front().at(0));
}

std::optional<int64_t> Sql::Number(const char* statement, Values values) {
    const std::optional<std::string> text = Text(statement, values);
    return text ? std::optional<int64_t>(std::stoll(*text)) : std::nullopt;
}

}  // namespace qf::server
