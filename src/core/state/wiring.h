/// Connects the kit's texts and sounds to the services that supply them.
#pragma once

namespace qf {

class Database;
class DatabaseLoader;
class ResourceLoader;

/// Labels read `database`, which must last for the run, and follow the loader's changes of language.
void ConnectTexts(const Database& database, DatabaseLoader& loader);

void ConnectMixer();

/// Starts loading the effects, so the bundles must be ready.
void ConnectSounds(const ResourceLoader& resourceLoader);

}  // namespace qf
