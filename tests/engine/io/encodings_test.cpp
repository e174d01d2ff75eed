/*
 * Checks the conversions between program values and bytes or text: hashes, Base64, sealing, JSON,
 * URL forms and relative paths. Most tests pair accepted input with malformed or hostile-looking
 * input, which has to come back as nullopt, null or false and not as a partial result.
 */
#include <gmock/gmock.h>

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/url.h"

namespace qf {
namespace {

TEST(Crypto, MatchesPublishedValues) {
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Three bytes become four characters, and shorter input is padded. The eight bits of "f",
    // 01100110, split into 011001 (Z) and 10 filled up to 100000 (g), followed by two padding
    // signs.
    const std::pair<const char*, const char*> base64[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : base64) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    // In turn: padding left out, one character that holds too few bits for a byte, padding alone,
    // data after padding, a space, and a character outside the alphabet.
    for (const char* malformed : {"Zg", "Z===", "====", "Zg==Zg==", " Zm9", "Zm9*"}) {
        EXPECT_EQ(Crypto::FromBase64(malformed), std::nullopt) << malformed;
    }
}

TEST(Crypto, ASealOpensOnlyUntouchedAndWithItsKeyAndContext) {
    const std::string key = Crypto::RandomBytes(Crypto::KEY_BYTES);
    const std::string sealed = Crypto::Seal(key, "login", "hunter2");
    EXPECT_EQ(Crypto::Unseal(key, "login", sealed), "hunter2");
    EXPECT_EQ(Crypto::Unseal(key, "", Crypto::Seal(key, "", "")), "");
    // Sealing the same text twice gives different bytes, so equal secrets cannot be recognised by
    // comparing their sealed forms.
    EXPECT_NE(Crypto::Seal(key, "login", "hunter2"), sealed);

    EXPECT_EQ(Crypto::Unseal(key, "other", sealed), std::nullopt);
    EXPECT_EQ(Crypto::Unseal(Crypto::RandomBytes(Crypto::KEY_BYTES), "login", sealed), std::nullopt);
    // Flips one bit in every byte and tries every shorter prefix, so no part of the sealed text
    // can change or go missing unnoticed.
    for (size_t index = 0; index < sealed.size(); ++index) {
        std::string flipped = sealed;
        flipped[index] ^= 1;
        EXPECT_EQ(Crypto::Unseal(key, "login", flipped), std::nullopt);
        EXPECT_EQ(Crypto::Unseal(key, "login", sealed.substr(0, index)), std::nullopt);
    }
}

TEST(Json, WritesCompactlyInOrder) {
    // The number is above the signed 32-bit limit, and the byte 0xFF is not valid UTF-8, so it is
    // written as the replacement character.
    const Json json =
        Json::Object{{"z", 4'000'000'000U}, {"a", "แมว \"x\"\n\xFF"}, {"list", Json::Array{true, 0.5, {}}}};
    EXPECT_EQ(json.Dump(), R"({"z":4000000000,"a":"แมว \"x\"\n�","list":[true,0.5,null]})");
    EXPECT_EQ(Json(Json::Object{}).Dump(), "{}");
}

TEST(Json, WhatIsMissingOrOfAnotherKindReadsAsNothing) {
    const Json json = Json::Parse(R"({"token": {"id": 300, "text": "7"}, "huge": 18446744073709551615})");
    EXPECT_EQ(json["token"]["id"].Integer<uint32_t>(), 300);
    // 300 does not fit in eight bits and must not wrap round to 44.
    EXPECT_EQ(json["token"]["id"].Integer<uint8_t>(), std::nullopt);
    EXPECT_EQ(json["token"]["id"].Text(), std::nullopt);
    EXPECT_EQ(json["token"]["text"].Integer(), std::nullopt);
    EXPECT_EQ(json["huge"].Integer(), std::nullopt);
    EXPECT_TRUE(json["absent"]["deeper"].IsNull());

    // Nesting this deep could exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& bad : {std::string(), std::string("{\"a\":"), std::string("<html>"), deep}) {
        EXPECT_TRUE(Json::Parse(bad).IsNull());
    }
}

TEST(UrlText, FormsSurviveTheCharactersThatSeparateThem) {
    const FormFields fields{{"a b", "x&y=z+%"}, {"empty", ""}, {"th", "แมว"}};
    EXPECT_EQ(UrlText::EncodeForm(fields), "a%20b=x%26y%3Dz%2B%25&empty=&th=%E0%B9%81%E0%B8%A1%E0%B8%A7");
    EXPECT_EQ(UrlText::DecodeForm(UrlText::EncodeForm(fields)), fields);
    // A plus reads as a space, while a percent sign without two hex digits after it stays as it
    // is.
    EXPECT_EQ(UrlText::Unescape("a+b%2%zz%"), "a b%2%zz%");
}

TEST(Files, OnlyPlainPathsStayInsideAFolder) {
    // Two dots may begin a name. They are refused only as a whole path part.
    EXPECT_TRUE(Files::IsPlainPath("cats/..tabby.png"));
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a/", ".", "a\\b", "a\nb"}) {
        EXPECT_FALSE(Files::IsPlainPath(path)) << path;
    }
}

}  // namespace
}  // namespace qf
