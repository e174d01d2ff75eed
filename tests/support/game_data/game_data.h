// The game's own tables, and tables made of a few lines of YAML, for tests.
#pragma once

#include <string>

#include "data/tables/database.h"
#include "data/tables/table_files.h"

namespace qf::test {

/// The baked files, unpacked: those of the bundles and those that ship with the program.
std::string BundledFolder();
std::string BuiltInFolder();

/// The tables that the game ships with, without text.
const Database& GameDatabase();

/// Reads `yaml` as the file of that key, into `tables`. Stage files need their world to be there.
table::SkippedRows ReadTable(const std::string& key, const std::string& yaml, table::Tables& tables);

}  // namespace qf::test
