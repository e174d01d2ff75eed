/*
 * Runs the bundle system against a fake remote and a folder of its own, from reading the catalog
 * to handing out a loaded asset. The fixture publishes real zip files with matching hashes, and
 * tests then replace answers or damage the cache before they initialize. Initialize must succeed
 * before keys are loaded, and both helpers settle the pending work before they return. Request
 * counts show whether an asset came from the remote or from the cache. The last tests check the
 * parsers for catalogs and entry points alone.
 */
#include "engine/bundles/bundles.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/bundles/catalog.h"
#include "engine/bundles/entry_point.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

const std::string CATALOG = "/data/Linux/catalog_default.json";
const std::string CATS = "/data/Linux/cats.zip";
const std::string ITEMS = "/data/Linux/items.zip";
const std::string SOUNDS = "/data/Linux/sounds.zip";

/// Three bundles of one text each: cats and items need each other, and sounds stands alone.
struct BundlesTest : testing::Test, Sandbox {
    BundlesTest() {
        const Json::Object bundles{
            Publish("cats", "cats/miso", {"items"}),
            Publish("items", "items/fish", {"cats"}),
            Publish("sounds", "sounds/purr", {}),
        };
        AnswerJson(CATALOG, {{"bundles", bundles}});
    }

    // Packs the text into a zip, serves it from the remote and returns the bundle's catalog entry.
    // The hash and size are taken from the finished file, so an untouched download matches them.
    Json::Member Publish(const std::string& name, const std::string& key, const Json::Array& needs) {
        const auto file = folder / (name + ".zip");
        const std::string text = "text of " + key;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
        // The buffer is not copied, so the text must live until zip_close, which writes the
        // archive.
        zip_file_add(archive, (key + ".yaml").c_str(),
                     zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        zip_close(archive);

        const std::string bytes = *Files::Read(file);
        remote.Answer("/data/Linux/" + name + ".zip", {bytes});
        return {name, Json::Object{{"file", name + ".zip"},
                                   {"sha256", Crypto::Sha256Hex(bytes)},
                                   {"size", bytes.size()},
                                   {"needs", needs},
                                   {"keys", Json::Array{key}}}};
    }

    bool Initialize() {
        std::optional<bool> result;
        Bundles::Initialize(remote.Url("/data"), "default", Owner::Forever(),
                            [&](bool ready) { result = ready; });
        Settle();
        // Throws if the callback never came, which keeps a missing answer apart from a false one.
        return result.value();
    }

    // Returns the asset's text, "none" for a null asset, or "no answer" if the callback did not
    // run.
    std::string Load(const std::string& key) {
        std::string text = "no answer";
        Bundles::Load<TextAsset>(key, Owner::Forever(),
                                 [&](Ref<TextAsset> asset) { text = asset ? asset->text : "none"; });
        // The callback must not run inside Load itself, even when the bundle is already there.
        EXPECT_EQ(text, "no answer");
        Settle();
        return text;
    }

    size_t Downloads(const std::string& path) const { return remote.Requests(path).size(); }
    std::filesystem::path Cached(const char* file) const {
        return Bundles::CacheFolder() / "archives" / file;
    }
};

TEST_F(BundlesTest, DownloadsWhatAKeyNeedsOnceAndThenUsesTheCache) {
    ASSERT_TRUE(Initialize());
    // The temporary owner dies at the end of this statement, so its callback must never run.
    Bundles::Fetch("items/fish", Owner(), [](bool) { FAIL(); });
    // The part after # plays no role in finding the bundle. Loading from cats also brings in
    // items, which it needs, as the next check shows.
    EXPECT_EQ(Load("cats/miso#part"), "text of cats/miso");
    EXPECT_TRUE(Assets::Has("items/fish"));
    EXPECT_EQ(Load("cats/unknown"), "none");

    Restart();
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(Load("items/fish"), "text of items/fish");
    // The second run finds the catalog and both archives in the cache, so one request each is
    // enough. Sounds is not requested, since no loaded key needs it.
    EXPECT_THAT((std::array{Downloads(CATALOG), Downloads(CATS), Downloads(ITEMS)}), testing::Each(1));
    EXPECT_EQ(Downloads(SOUNDS), 0);
}

TEST_F(BundlesTest, ACutOrWrongDownloadIsFetchedAgainAndNeverUsed) {
    // One-time answers go out before the standing one: first a broken transfer, then a whole zip
    // whose hash is wrong, then the right file. That makes three requests.
    remote.AnswerOnce(SOUNDS, {.body = "0123456789", .delivery = FakeRemote::Reply::Delivery::CutMidway});
    remote.AnswerOnce(SOUNDS, {*Files::Read(folder / "cats.zip")});
    ASSERT_TRUE(Initialize());

    EXPECT_EQ(Load("sounds/purr"), "text of sounds/purr");
    EXPECT_EQ(Downloads(SOUNDS), 3);
    // The wrong answer was a valid archive with this key in it, so its absence shows that the
    // archive was turned down before use.
    EXPECT_FALSE(Assets::Has("cats/miso"));
}

TEST_F(BundlesTest, AKeyFailsWithABundleThatItNeedsUntilThatOneIsBack) {
    remote.Answer(ITEMS, {.status = 503});
    ASSERT_TRUE(Initialize());
    // The text itself lies in cats, which arrives intact, but the load fails because items does
    // not.
    EXPECT_EQ(Load("cats/miso"), "none");
    EXPECT_FALSE(exists(Cached("items.zip")));

    remote.Answer(ITEMS, {*Files::Read(folder / "items.zip")});
    EXPECT_EQ(Load("cats/miso"), "text of cats/miso");
    // The retry fetches items alone; the copy of cats from the failed load is still good.
    EXPECT_EQ(Downloads(CATS), 1);
}

TEST_F(BundlesTest, DamagedAndOutdatedFilesInTheCacheAreReplaced) {
    // Planted before Initialize: a catalog cut short, an archive with the wrong bytes, and an
    // archive that the catalog does not name.
    Files::WriteAtomically(Bundles::CacheFolder() / Bundles::CatalogFile("default"), "{\"bund");
    Files::WriteAtomically(Cached("sounds.zip"), "rot");
    Files::WriteAtomically(Cached("sounds-old.zip"), "old");
    remote.AnswerOnce(CATALOG, {"<html>"});
    // Neither the cached catalog nor the first answer can be parsed. The failure is not final: the
    // next call gets the standing answer.
    EXPECT_FALSE(Initialize());
    ASSERT_TRUE(Initialize());

    EXPECT_EQ(Load("sounds/purr"), "text of sounds/purr");
    EXPECT_EQ(Files::Read(Cached("sounds.zip")), Files::Read(folder / "sounds.zip"));
    EXPECT_FALSE(exists(Cached("sounds-old.zip")));
}

TEST_F(BundlesTest, LoadsWorkWhereTheCacheCannotBeWritten) {
    // A plain file under this name keeps a folder from being created there, so the download has to
    // be used without being stored.
    Files::WriteAtomically(folder / "cache", "a file in the folder's place");
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(Load("sounds/purr"), "text of sounds/purr");
}

TEST(BundleCatalog, RefusesFilesOutsideTheCacheAndUnknownNeeds) {
    // Builds a catalog with a single bundle "a". Needing "a" is therefore a known need, if a
    // circular one, while "b" names nothing.
    const auto parse = [](const char* file, const char* need) {
        const Json::Object bundle{
            {"file", file}, {"sha256", "00"}, {"size", 1}, {"needs", Json::Array{need}}};
        return BundleCatalog::Parse(Json(Json::Object{{"bundles", Json::Object{{"a", bundle}}}}).Dump())
            .has_value();
    };
    EXPECT_TRUE(parse("a.zip", "a"));
    EXPECT_FALSE(parse("a.zip", "b"));
    // Climbing out, an absolute path, the parent folder and an empty name are all refused, since
    // the name becomes part of a path in the cache.
    for (const char* file : {"../../preferences.json", "/tmp/a.zip", "..", ""}) {
        EXPECT_FALSE(parse(file, "a")) << file;
    }
}

TEST(BundleEntryPoint, NamesTheDataLocationOrNothing) {
    // The result is the second word between white space, whatever the first one says. The last row
    // needs its explicit length, as a plain literal would end at the first zero byte; zero bytes
    // count as words there, not as space.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"url: http://127.0.0.1:8080/qen/data\n", "http://127.0.0.1:8080/qen/data"},
        {"url:\thttps://host/data\r\n\n", "https://host/data"},
        {"  url:   https://host/data   trailing words", "https://host/data"},
        {"url:", std::nullopt},
        {"url: \n", std::nullopt},
        {"", std::nullopt},
        {std::string_view("\0 \0", 3), std::string(1, '\0')},
    };
    for (const auto& [text, location] : cases) {
        EXPECT_EQ(Bundles::ReadEntryPoint(text), location) << testing::PrintToString(std::string(text));
    }
}

}  // namespace
}  // namespace qf
