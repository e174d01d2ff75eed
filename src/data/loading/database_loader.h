// Fills a Database from the asset bundles without holding up a frame, and switches its language.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/loading/database_utility.h"
#include "data/tables/database.h"
#include "data/tables/table_files.h"
#include "engine/base/event.h"

namespace qf {

/// Loads that are under way end with the loader.
class DatabaseLoader : public Lifetime {
public:
    /// `database` must outlive the loader.
    DatabaseLoader(Database& database, std::function<Language()> getLanguage);

    /// The language that the player chose last, else the system's, else `fallback`.
    static Language DetectLanguage(Language fallback);

    /// Reads the built-in text at once, so that there is text before any bundle has arrived.
    void LoadLocalizationFallback(Language language);

    /// Loads every table and the current language's text. Exactly one of the two is called; the message names
    /// the file. The database changes only on success, so a failed load can simply be run again.
    void LoadData(Action callback, DatabaseUtility::OnFailure onFailure = {});

    /// Remembers the language and loads its text; `action` runs once that shows. Writing the language
    /// to the player's settings is up to the caller.
    void ChangeLanguage(Language language, Language currentLanguage, Action action = {});

    /// Replaces only the text. Of several changes under way, the last one asked for holds.
    void ChangeLocalization(Language language, Action onComplete);

    /// Raised as a change begins, for what shows a page for each language.
    Event<Language> onLanguageChosen;
    /// Raised when a change's text is in place, for what shows text.
    Event<> onTextChanged;

private:
    struct Load;

    void RunStep(const std::shared_ptr<Load>& load);
    void ReadFile(const table::TableFile& file, std::shared_ptr<table::Tables> into, Action done,
                  const DatabaseUtility::OnFailure& onFailure);

    Database& database;
    std::function<Language()> getLanguage;
    int textRequests = 0;
};

}  // namespace qf
