// The data files, the order in which they load, and the reading of each from its text.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/tables.h"

namespace qf::table {

/// A file that is missing or malformed. The message begins with the file's key.
class TableError : public std::runtime_error {
public:
    TableError(const std::string& key, const std::string& reason) : std::runtime_error(key + ": " + reason) {}
};

/// A note for each row that a reader left out. The game goes on without them; the content check does not.
using SkippedRows = std::vector<std::string>;

struct TableFile {
    std::string key;
    std::function<void(const std::string& text, Tables&, SkippedRows&)> reader;

    /// Fills this file's table and touches no other. Throws TableError.
    SkippedRows Read(const std::string& text, Tables& tables) const;
};

/// Names the files of one step, given what is loaded so far. They may be read at the same time.
using LoadStep = std::function<std::vector<TableFile>(const Tables& loaded)>;

/// The steps in order. Without `getLanguage` no text is loaded.
std::vector<LoadStep> LoadSteps(std::function<Language()> getLanguage = {});

/// The downloaded text of a language.
TableFile TextFile(Language language);
/// The copy that ships with the application.
TableFile FallbackTextFile(Language language);

/// Gives a file's whole text, or nothing when there is no such file.
using TextByKey = std::function<std::optional<std::string>(const std::string& key)>;

/// Runs every step on the calling thread, without the localised text. Throws TableError.
Tables LoadTables(const TextByKey& textByKey, SkippedRows* skipped = nullptr);

/// Reads the key "database/items" from `folder`/database/items.yaml.
TextByKey TextFromFolder(std::string folder);

}  // namespace qf::table
