/*
 * Runs the loader against the game's bundled files, with single files swapped for broken or
 * missing ones, and watches what it reports. The fixture plays the part of the main loop: it runs
 * posted work frame by frame while workers read files, and callbacks leave their mark in one list
 * of strings. The tests cover the full load, its failures and repetition, the end of a loader in
 * mid-load, changes of language and the choice of the first language. State outside the fixture,
 * such as preferences and LC_ALL, is set by the tests themselves.
 */
#include "data/loading/database_loader.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/base/pending_io.h"
#include "engine/base/run_state.h"
#include "engine/bundles/bundles.h"
#include "engine/io/folders.h"
#include "engine/io/prefs.h"
#include "tests/net/support/log_lines.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using namespace testing;

/// The game's bundled files, some of them replaced or (with no text) taken away.
struct EditedSource : FolderSource {
    // Keys without an edit go to the bundled folder, so a test names just the files it wants
    // different.
    EditedSource() : FolderSource(test::BundledFolder()) {}

    bool Has(std::string_view key) const override {
        const auto edit = edits.find(key);
        // An edit without text makes the key absent even though the bundled file exists.
        return edit == edits.end() ? FolderSource::Has(key) : edit->second.has_value();
    }

    AssetFile Read(std::string_view key) const override {
        const auto edit = edits.find(key);
        // A removed file has no text to give: value() throws, so Has has to be asked first.
        return edit == edits.end() ? FolderSource::Read(key)
                                   : AssetFile{edit->first, ".yaml", edit->second.value()};
    }

    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::optional<std::string>, std::less<>> edits;
};

class Loading : public Test, public Lifetime {
protected:
    Loading() {
        // The folder carries the name of the running test, so tests do not find each other's
        // files.
        Folders::Override(std::filesystem::path(test::BundledFolder()) / "../../test-data/Loading" /
                          UnitTest::GetInstance()->current_test_info()->name());
        Prefs::DeleteAll();
        Bundles::UseLocal(source);
    }
    ~Loading() override { EndRun(); }

    /// Runs frames until several in a row find no worker busy.
    static void Settle() {
        constexpr int QUIET_FRAMES = 8;
        // Finished reads may post work and posted work may start reads, so one idle frame proves
        // nothing. A busy frame is waited out and counts as the first quiet one: after it, seven
        // more must find nothing to do.
        for (int quiet = 0; quiet < QUIET_FRAMES; ++quiet) {
            Dispatcher::RunPosted();
            while (PendingIo::Any()) {
                std::this_thread::yield();
                quiet = 0;
            }
        }
    }

    /// Runs frames until the load has ended one way or the other.
    void Load() {
        heard.clear();
        // Success and failure both write to the list, so the wait below ends either way.
        loader->LoadData(Note("loaded"), [this](const std::string& message) { heard.push_back(message); });
        RunUntil([this] { return !heard.empty(); });
    }

    // There is no time limit: a condition that never comes true hangs the test. Settling
    // afterwards gives a late or second callback the chance to show up before the list is checked.
    static void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            Dispatcher::RunPosted();
            std::this_thread::yield();
        }
        Settle();
    }

    Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    std::shared_ptr<EditedSource> source = std::make_shared<EditedSource>();
    // Declared before the loader that fills it, and so destroyed after it.
    Database database;
    std::optional<DatabaseLoader> loader{std::in_place, database, [] { return Language::en; }};
    std::vector<std::string> heard;
};

TEST_F(Loading, FillsEveryWorldAndTheText) {
    Load();
    EXPECT_THAT(heard, ElementsAre("loaded"));
    EXPECT_EQ(database.GetStageFromMap("map1", 0).Id, "1_1");
    // Stages are counted from 0 but named from 1, so index 9 is the tenth.
    EXPECT_EQ(database.GetStageFromMap("map3", 9).Id, "3_10");
    EXPECT_NE(database.GetFurnitureDataByItemId(10001), nullptr);
    EXPECT_EQ(database.GetCurrencyName(CurrencyType::Gold), "Gold");
}

TEST_F(Loading, GoesOnWithoutWorlds) {
    // With no world to wait for, the load must still reach its end.
    source->edits = {{"database/maps", "[]"}};
    Load();
    EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(Loading, AFailureIsReportedOnceAndTheLoadCanBeRunAgain) {
    source->edits = {{"database/maps/map1", std::nullopt}, {"database/maps/map2", std::nullopt}};
    Load();
    // Two worlds are missing, but only the first is reported.
    EXPECT_THAT(heard, ElementsAre("database/maps/map1: file not found"));

    source->edits = {{"database/default_player", "{rank: 1}"}};
    Load();
    EXPECT_THAT(heard, ElementsAre(StartsWith("database/default_player: ")));
    // The worlds were readable this time, yet a load that fails elsewhere leaves none of them in
    // the database.
    EXPECT_TRUE(database.GetWorldEntry().empty());

    source->edits.clear();
    Load();
    EXPECT_THAT(heard, ElementsAre("loaded"));
}

TEST_F(Loading, EndsWithItsLoader) {
    // The loader is destroyed after 0 to 11 frames, to catch the load at different steps. No round
    // may call back, which also needs the load to take longer than eleven frames.
    for (int frames = 0; frames < 12; ++frames) {
        loader.emplace(database, [] { return Language::en; });
        loader->LoadData(Note("loaded"));
        for (int frame = 0; frame < frames; ++frame) {
            Dispatcher::RunPosted();
        }
        loader.reset();
        Settle();
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Loading, ALanguageChangeShowsOldTextUntilTheNewIsInPlace) {
    Assets::Mount(std::make_shared<FolderSource>(test::BuiltInFolder()));
    loader->LoadLocalizationFallback(Language::en);
    loader->onLanguageChosen.Add(this, [&](Language) { heard.push_back("chosen"); });
    loader->onTextChanged.Add(this, [&] { heard.push_back(database.GetText("world_map3")); });

    // With th as the second argument, the value 5 leads to the callback alone, without either
    // event.
    loader->ChangeLanguage(static_cast<Language>(5), Language::th, Note("same"));
    loader->ChangeLanguage(Language::ja, Language::en, Note("done"));
    EXPECT_EQ(database.GetText("world_map3"), "The Moon");
    // back() needs an entry in the list, so something must have been noted before the first frame
    // runs.
    RunUntil([&] { return heard.back() == "done"; });

    // The listener reads the new text, so the event comes after the text is in place and before
    // the callback.
    EXPECT_THAT(heard, ElementsAre("same", "chosen", "月", "done"));
    EXPECT_EQ(Prefs::GetString("Language"), "ja");
}

TEST_F(Loading, TheLastLanguageAskedForHoldsAndABrokenOneChangesNothing) {
    source->edits = {{"database/localize/en/en", "a: en"}, {"database/localize/th/th", "[not, a, mapping]"}};
    loader->ChangeLanguage(Language::ja, Language::th, Note("slow"));
    loader->ChangeLanguage(Language::en, Language::ja, Note("quick"));
    // Both callbacks run, but whichever file is read last, the text is that of the later request.
    RunUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(database.GetText("a"), "en");

    test::LogLines errors(LogType::Error);
    loader->ChangeLanguage(Language::th, Language::en, Note("broken"));
    // The broken file ends in a logged error and not in the callback, so the log is what to wait
    // for.
    RunUntil([&] { return !errors.Take().empty(); });
    EXPECT_EQ(database.GetText("a"), "en");
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(Loading, ThePreferenceComesBeforeTheSystemsLanguage) {
    test::LogLines warnings(LogType::Warning);
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::th), Language::th);
    // The region and encoding are cut off before the comparison: fr_FR.UTF-8 is looked up as fr.
    EXPECT_THAT(warnings.Take(), ElementsAre("fr not found use default th"));

    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::th), Language::en);
    setenv("LC_ALL", "ja", 1);
    EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::th), Language::ja);
    // The C and POSIX locales name no language: the default, without a complaint.
    for (const char* locale : {"C.UTF-8", "C", "POSIX"}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::th), Language::th) << locale;
    }
    setenv("LC_ALL", "de_DE@euro", 1);
    EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::en), Language::en);
    EXPECT_THAT(warnings.Take(), ElementsAre("de not found use default en"));
    Prefs::SetString("Language", "ja");
    EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::th), Language::ja);
    // The case of the preference counts: JA is not taken for ja, and with de in the environment th
    // remains.
    Prefs::SetString("Language", "JA");
    EXPECT_EQ(DatabaseLoader::DetectLanguage(Language::th), Language::th);
    // The environment belongs to the whole process and would reach later tests.
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace qf
