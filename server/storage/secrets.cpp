#include "server/storage/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "engine/io/crypto.h"

namespace qf::server {
namespace {

constexpr size_t SALT_BYTES = 16;
constexpr size_t TOKEN_BYTES = 24;
constexpr int HASH_BYTES = 32;
constexpr int HASH_ROUNDS = 100'000;

std::string HashPassword(std::string_view password, std::string_view salt) {
    std::string hash(HASH_BYTES, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          HASH_ROUNDS, EVP_sha256(), HASH_BYTES,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1) {
        throw std::runtime_error("a password could not be hashed");
    }
    return hash;
}

}  // namespace

Secrets::Secrets(Sql& sql) : sql(sql) {
    sql.Run("CREATE TABLE IF NOT EXISTS passwords (kind, subject, salt, hash, PRIMARY KEY (kind, subject))");
    sql.Run("CREATE TABLE IF NOT EXISTS tokens (hash PRIMARY KEY, kind, subject)");
}

void Secrets::SetPassword(std::string_view kind, std::string_view subject, std::string_view password) {
    const std::string salt = Crypto::RandomBytes(SALT_BYTES);
    sql.Run("REPLACE INTO passwords VALUES (?, ?, ?, ?)",
            {kind, subject, salt, HashPassword(password, salt)});
}

bool Secrets::IsPassword(std::string_view kind, std::string_view subject, std::string_view password) {
    const auto rows =
        sql.Run("SELECT salt, hash FROM passwords WHERE kind = ? AND subject = ?", {kind, subject});
    if (rows.empty()) {
        return false;
    }
    const std::string& stored = rows[0][1];
    const std::string given = HashPassword(password, rows[0][0]);
    return given.size() == stored.size() && CRYPTO_memcmp(given.data(), stored.data(), given.size()) == 0;
}

std::string Secrets::IssueToken(std::string_view kind, std::string_view subject) {
    std::string token = Crypto::ToHex(Crypto::RandomBytes(TOKEN_BYTES));
    sql.Run("INSERT INTO tokens VALUES (?, ?, ?)", {Crypto::Sha256Hex(token), kind, subject});
    return token;
}

std::optional<std::string> Secrets::SubjectOf(std::string_view kind, std::string_view token) {
    return sql.Text("SELECT subject FROM tokens WHERE hash = ? AND kind = ?",
                    {Crypto::Sha256Hex(token), kind});
}

void Secrets::Forget(std::string_view kind, std::string_view subject) {
    sql.Run("DELETE FROM passwords WHERE kind = ? AND subject = ?", {kind, subject});
    sql.Run("DELETE FROM tokens WHERE kind = ? AND subject = ?", {kind, subject});
}

std::string Secrets::RandomText(std::string_view alphabet, size_t length) {
    constexpr size_t BYTE_VALUES = 256;
    const size_t fairValues = BYTE_VALUES - BYTE_VALUES % alphabet.size();
    std::string text;
    while (text.size() < length) {
        if (const size_t byte = static_cast<unsigned char>(Crypto::RandomBytes(1)[0]); byte < fairValues) {
            text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

}  // namespace qf::server
