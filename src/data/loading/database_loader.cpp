/*
 * Loads the tables in steps: the files of one step are read side by side, and the next step starts
 * when the last of them is done. A full load fills a private `Tables`, which goes into the
 * database only after the final step. A language change reads just the text into a `Tables` of its
 * own and publishes it unless a newer request has come in.
 */
#include "data/loading/database_loader.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "data/tables/enum_text.h"
#include "engine/assets/assets.h"
#include "engine/io/prefs.h"

namespace qf {
namespace {

constexpr const char* LANGUAGE_PREFERENCE = "Language";

/// The language part of the locale's name, in lower case: "ja" for "ja_JP.UTF-8". Nothing for the C and
/// POSIX locales, which name no language.
std::optional<std::string> SystemLanguage() {
    // The first variable that is set and not empty decides, even if it names no language: with
    // LC_ALL=C and LANG=ja_JP.UTF-8 the search ends with nothing.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale == nullptr || *locale == '\0') {
            continue;
        }
        const std::string_view name(locale);
        const std::string language = ToLowerAscii(name.substr(0, name.find_first_of("_.@")));
        if (language == "c" || language == "posix") {
            return std::nullopt;
        }
        return language;
    }
    return std::nullopt;
}

}  // namespace

// The progress of one `LoadData` call, shared by the callbacks of its files and gone with the last
// of them.
struct DatabaseLoader::Load {
    std::vector<table::LoadStep> steps;
    Action callback;
    DatabaseUtility::OnFailure onFailure;

    /// Workers write here, each its own table, and nobody reads it while they do.
    std::shared_ptr<table::Tables> tables = std::make_shared<table::Tables>();
    std::size_t nextStep = 0;
    std::size_t filesLeft = 0;
    bool failed = false;

    /// Several files of one step may fail; the caller hears of the first.
    void Abandon(const std::string& message) {
        Log::Error("{}", message);
        if (!std::exchange(failed, true)) {
            CallIfSet(onFailure, message);
        }
    }
};

DatabaseLoader::DatabaseLoader(Database& database, std::function<Language()> getLanguage)
    : database(database), getLanguage(std::move(getLanguage)) {}

Language DatabaseLoader::DetectLanguage(Language fallback) {
    const bool isStored = Prefs::HasKey(LANGUAGE_PREFERENCE);
    const std::optional<std::string> system = isStored ? std::nullopt : SystemLanguage();
    if (!isStored && !system) {
        Log::Info("detect System language : none, use default {}", EnumName(fallback));
        return fallback;
    }
    const std::string candidate = isStored ? Prefs::GetString(LANGUAGE_PREFERENCE) : *system;
    Log::Info("{}{}", isStored ? "Load local localize " : "detect System language : ", candidate);

    if (const std::optional<Language> language = EnumFromName<Language>(candidate)) {
        return *language;
    }
    Log::Warning("{} not found use default {}", candidate, EnumName(fallback));
    return fallback;
}

void DatabaseLoader::LoadLocalizationFallback(Language language) {
    const table::TableFile file = table::FallbackTextFile(language);
    if (const std::optional<AssetFile> asset = Assets::Read(file.key)) {
        table::Tables read;
        file.Read(asset->bytes, read);
        database.SetFallbackText(std::move(read.text));
    }
}

void DatabaseLoader::LoadData(Action callback, DatabaseUtility::OnFailure onFailure) {
    const auto textLanguage = [this] {
        Log::Info("Load localize");
        return KnownLanguage(getLanguage());
    };
    RunStep(std::make_shared<Load>(
        Load{table::LoadSteps(textLanguage), std::move(callback), std::move(onFailure)}));
}

void DatabaseLoader::RunStep(const std::shared_ptr<Load>& load) {
    std::vector<table::TableFile> files;
    // A step is given the tables that earlier steps have filled, so it is called only once those
    // are complete. Steps that name no files are passed over, since an empty list below means that
    // the load is finished.
    while (files.empty() && load->nextStep < load->steps.size()) {
        files = load->steps[load->nextStep++](*load->tables);
    }
    if (files.empty()) {
        database.SetTables(std::move(*load->tables));
        CallIfSet(load->callback);
        return;
    }

    // Set in full before the first read starts, so that the count can't reach zero early. With
    // three files it runs 3, 2, 1, 0, and the last file starts the next step. A failed file
    // doesn't count down, so the load stops there and the database keeps its old tables.
    load->filesLeft = files.size();
    const auto fileDone = [this, load] {
        if (--load->filesLeft == 0) {
            RunStep(load);
        }
    };
    for (const table::TableFile& file : files) {
        ReadFile(file, load->tables, fileDone,
                 [load](const std::string& message) { load->Abandon(message); });
    }
}

void DatabaseLoader::ReadFile(const table::TableFile& file, std::shared_ptr<table::Tables> into, Action done,
                              const DatabaseUtility::OnFailure& onFailure) {
    const auto parse = [=, this](std::string text) {
        // The job holds copies of the file, the target and the text, because it may outlive the
        // loader. `done` is returned, not called, so that it runs on the main thread, where the
        // counters need no lock.
        DatabaseUtility::ReadData(
            this,
            [file, into, done, text = std::move(text)] {
                file.Read(text, *into);
                return done;
            },
            onFailure);
    };
    DatabaseUtility::LoadFile(file.key, this, parse, onFailure);
}

void DatabaseLoader::ChangeLanguage(Language language, Language currentLanguage, Action action) {
    language = KnownLanguage(language);
    if (language == currentLanguage) {
        CallIfSet(action);
        return;
    }
    onLanguageChosen.Invoke(language);
    Prefs::SetString(LANGUAGE_PREFERENCE, EnumName(language));
    ChangeLocalization(language, [this, action = std::move(action)] {
        onTextChanged.Invoke();
        CallIfSet(action);
    });
}

void DatabaseLoader::ChangeLocalization(Language language, Action onComplete) {
    Log::Info("Load localize");
    const auto read = std::make_shared<table::Tables>();
    // If requests 1 and 2 finish in the order 2, 1, the text of 2 is stored and that of 1 is
    // dropped, as 1 no longer equals `textRequests`. The `onComplete` of 1 still runs.
    const auto publish = [this, read, request = ++textRequests, onComplete = std::move(onComplete)] {
        Log::Info("localize Loaded");
        if (request == textRequests) {
            database.SetText(std::move(read->text));
        }
        CallIfSet(onComplete);
    };
    // With no failure handler the reason is only logged: `onComplete` isn't called and the old
    // text stays.
    ReadFile(table::TextFile(KnownLanguage(language)), read, publish, {});
}

}  // namespace qf
