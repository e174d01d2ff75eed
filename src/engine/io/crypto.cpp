/*
 * Encodes bytes as text, hashes them, draws random ones and seals secrets, through OpenSSL. Seal
 * and Unseal share Cipher, whose steps have a fixed order: construct it with key, nonce and
 * context, Transform the message once, then make or check the tag. A sealed value is laid out as
 * 12 bytes of nonce, 16 bytes of tag and the encrypted body.
 */
#include "engine/io/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace qf::Crypto {
namespace {

constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;
constexpr size_t IDENTIFIER_BYTES = 16;
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The OpenSSL calls that use this take lengths as int, so a larger size throws here instead of
// being cut to a wrong or negative one.
int SizeOf(std::string_view bytes) {
    if (!std::in_range<int>(bytes.size())) {
        throw std::length_error("Too many bytes to encode");
    }
    return static_cast<int>(bytes.size());
}

void Require(int result) {
    if (result != 1) {
        throw std::runtime_error("The cryptography library failed");
    }
}

/// One AES-256-GCM pass over one message.
class Cipher {
public:
    // The values are those EVP_CipherInit_ex expects: 0 decrypts, 1 encrypts.
    enum Direction { DECRYPT = 0, ENCRYPT = 1 };

    Cipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view context) {
        // Only a bare pointer reaches OpenSSL, which would read past the end of a shorter key.
        if (key.size() != KEY_BYTES) {
            throw std::invalid_argument("A sealing key has 32 bytes");
        }
        Require(state != nullptr);
        Require(EVP_CipherInit_ex(state.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction));
        int size = 0;
        // With a null output the context is fed in as authenticated data: the tag covers it, but
        // it adds nothing to the output.
        Require(EVP_CipherUpdate(state.get(), nullptr, &size, In(context), SizeOf(context)));
    }

    std::string Transform(std::string_view input) {
        std::string output(input.size(), '\0');
        int size = 0;
        Require(EVP_CipherUpdate(state.get(), Out(output), &size, In(input), SizeOf(input)));
        return output;
    }

    std::string MakeTag() {
        std::string tag(TAG_BYTES, '\0');
        Require(Finish());
        Require(EVP_CIPHER_CTX_ctrl(state.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
        return tag;
    }

    // The expected tag must be set before Finish, which does the comparison. A mismatch is an
    // ordinary answer here, so the result is returned and not passed to Require.
    bool MatchesTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(state.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()));
        return Finish() == 1;
    }

private:
    int Finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int size = 0;
        return EVP_CipherFinal_ex(state.get(), rest, &size);
    }

    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> state{EVP_CIPHER_CTX_new(),
                                                                     EVP_CIPHER_CTX_free};
};

}  // namespace

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        fmt::format_to(std::back_inserter(text), "{:02x}", byte);
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // zero that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL accepts stray padding and white space, so the form is checked here.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(BASE64_DIGITS) != digits.npos) {
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes, which are cut off below: "TQ==" decodes to 3
    // bytes, of which 3 - 2 = 1 stays.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), SizeOf(text)) < 0) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr));
    return ToHex(digest);
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)));
    return bytes;
}

std::string RandomIdentifier() {
    const std::string digits = ToHex(RandomBytes(IDENTIFIER_BYTES));
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

std::string Seal(std::string_view key, std::string_view context, std::string_view secret) {
    // Each call draws a new nonce, because GCM loses its protection when one repeats under the
    // same key.
    const std::string nonce = RandomBytes(NONCE_BYTES);
    Cipher cipher(Cipher::ENCRYPT, key, nonce, context);
    const std::string body = cipher.Transform(secret);
    // The tag is complete only after the whole body has been transformed, although it is stored in
    // front of it.
    return nonce + cipher.MakeTag() + body;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view context, std::string_view sealed) {
    // Exactly 28 bytes is still valid: that is a sealed empty secret.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES) {
        return std::nullopt;
    }
    Cipher cipher(Cipher::DECRYPT, key, sealed.substr(0, NONCE_BYTES), context);
    std::string secret = cipher.Transform(sealed.substr(NONCE_BYTES + TAG_BYTES));
    // The text is already decrypted at this point, but must not leave before the tag matches. A
    // different key or context, or a changed byte, ends here without a value.
    if (!cipher.MatchesTag(std::string(sealed.substr(NONCE_BYTES, TAG_BYTES)))) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace qf::Crypto
