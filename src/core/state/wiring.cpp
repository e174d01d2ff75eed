#include "core/state/wiring.h"

#include "core/loading/resource_loader.h"
#include "data/loading/database_loader.h"
#include "ui/kit/localization/language_state.h"
#include "ui/kit/localization/localized_string.h"
#include "ui/sound/sound_cache.h"
#include "ui/sound/sound_controller.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

void ConnectTexts(const Database& database, DatabaseLoader& loader) {
    // Thai marks need no modifier: the text engine places them when it shapes a line.
    LocalizedTextCenter::Setup([&database](const std::string& key) { return database.GetText(key); });
    loader.onTextChanged.Add(loader, LocalizedTextCenter::UpdateText);
    loader.onLanguageChosen.Add(
        loader, [](Language language) { LanguageState::UpdateLanguage(static_cast<int>(language)); });
}

void ConnectMixer() {
    SoundController::Setup(AudioMixer::Main(), "MasterVolume");
}

void ConnectSounds(const ResourceLoader& resourceLoader) {
    SoundCache::Setup(
        resourceLoader.Guard([&resourceLoader](const std::string& name, SoundCache::Receiver loaded) {
            // A clip that cannot be downloaded is not played, and whoever waits for it goes on.
            resourceLoader.LoadSound(name, resourceLoader, loaded, [loaded] { CallIfSet(loaded, nullptr); });
        }));
    SoundFxPlayerEx::Setup();
}

}  // namespace qf
