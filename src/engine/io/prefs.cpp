/*
 * Keeps the preferences in memory as a map from key to a one-member JSON object, and writes the
 * whole map out after changes. The free functions at the end go through one `Store`. Its
 * constructor loads the file, its setters mark a change and post a save, and its destructor saves
 * whatever is still pending. Secrets take the same path, but are first sealed under a key from a
 * second file, which is read or made when first needed and written before the preferences.
 */
#include "engine/io/prefs.h"

#include <map>
#include <optional>

#include "engine/base/dispatcher.h"
#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"

namespace qf::Prefs {
namespace {

namespace fs = std::filesystem;

// Each entry of the file is an object with one member, named after the value's kind.
constexpr const char* INT_KIND = "int";
constexpr const char* FLOAT_KIND = "float";
constexpr const char* TEXT_KIND = "text";
constexpr const char* SECRET_KIND = "secret";

/// The file may hold the only copy of a guest's login, so it is kept for someone to rescue.
void SetAside(const fs::path& file) {
    // Four random bytes make eight hex digits, so a second damaged file is very unlikely to
    // replace the first one set aside.
    constexpr size_t SUFFIX_BYTES = 4;
    const fs::path aside = file.string() + ".damaged-" + Crypto::ToHex(Crypto::RandomBytes(SUFFIX_BYTES));
    fs::rename(file, aside);
    Log::Warning("{} could not be read and was set aside as {}", file.string(), aside.string());
}

class Store : public Lifetime {
public:
    Store() {
        Files::RemoveDrafts(file);
        Files::RemoveDrafts(keyFile);
        std::error_code ignored;
        if (!fs::exists(file, ignored)) {
            return;
        }
        const Json root = Json::Parse(Files::Read(file).value_or(""));
        // Readable JSON of another type, such as the array `[1]`, counts as damaged too.
        hasDamagedFile = !root.IsObject();
        for (const auto& [key, entry] : root.Members()) {
            entries.emplace(key, entry);
        }
        // If the move fails, the flag stays set and `Write` tries again before it replaces the
        // file.
        RunLogged([this] { SetDamagedFileAside(); });
    }

    ~Store() { Save(); }

    // An absent key gives a shared null value, so callers can look up a kind in the result without
    // a check. The reference points into the map and must not be kept past a delete.
    const Json& Entry(std::string_view key) const {
        static const Json ABSENT;
        const auto found = entries.find(key);
        return found == entries.end() ? ABSENT : found->second;
    }

    void Set(std::string_view key, const char* kind, Json value) {
        // The whole object is replaced, so no earlier kind lingers: an int 1 followed by the text
        // "x" leaves only {"text": "x"}.
        entries.insert_or_assign(std::string(key), Json::Object{{kind, std::move(value)}});
        SaveSoon();
    }

    void Delete(std::string_view key) {
        if (entries.erase(std::string(key)) > 0) {
            SaveSoon();
        }
    }

    void DeleteAll() {
        entries.clear();
        SaveSoon();
    }

    // Gives nothing when the entry isn't a secret, isn't valid Base64 or can't be unsealed. The
    // preference's name goes into sealing and unsealing alike, so both must be given the same one.
    std::optional<std::string> OpenSecret(std::string_view key) {
        const auto stored = Entry(key)[SECRET_KIND].Text();
        const auto sealed = stored ? Crypto::FromBase64(*stored) : std::nullopt;
        return sealed ? Crypto::Unseal(SealingKey(), key, *sealed) : std::nullopt;
    }

    void SetSecret(std::string_view key, std::string_view value) {
        Set(key, SECRET_KIND, Crypto::ToBase64(Crypto::Seal(SealingKey(), key, value)));
    }

    void Save() {
        if (!hasChanges) {
            return;
        }
        // `Write` clears `hasChanges` as its last step, so the flag still being set afterwards
        // means that the save failed.
        RunLogged([this] { Write(); });
        // The player hears of it once, not at every change, until a save works again.
        if (hasChanges && !hasReportedFailure) {
            // Set before the handlers run, so that one which saves again and fails doesn't set
            // them all off a second time.
            hasReportedFailure = true;
            saveFailed.Invoke();
        } else if (!hasChanges) {
            hasReportedFailure = false;
        }
    }

    Event<> saveFailed;

private:
    // The length decides whether a key is usable: without a key file, or with one cut short, a new
    // key is made, and secrets sealed under the old one no longer open. The new key stays in
    // memory until the next `Write`.
    const std::string& SealingKey() {
        if (sealingKey.empty()) {
            sealingKey = Files::Read(keyFile).value_or("");
        }
        if (sealingKey.size() != Crypto::KEY_BYTES) {
            sealingKey = Crypto::RandomBytes(Crypto::KEY_BYTES);
            hasNewKey = true;
        }
        return sealingKey;
    }

    void SaveSoon() {
        hasChanges = true;
        // Posted instead of called, so that several changes in a row share one write; a posted
        // save that finds nothing left to do returns at once.
        Dispatcher::Post(this, [this] { Save(); });
    }

    void SetDamagedFileAside() {
        if (hasDamagedFile) {
            SetAside(file);
            hasDamagedFile = false;
        }
    }

    // Each flag is cleared only after its step has worked, so a later save resumes where this one
    // failed. If the key was written but the preferences weren't, the next try writes just the
    // preferences.
    void Write() {
        SetDamagedFileAside();
        // The key goes first: a secret must never be on the disk without it.
        if (hasNewKey) {
            // A key file that is replaced here gave no key of the right length, but is still kept.
            if (fs::exists(keyFile)) {
                SetAside(keyFile);
            }
            Files::WriteAtomically(keyFile, sealingKey);
            hasNewKey = false;
        }
        Json::Object members;
        for (const auto& [key, entry] : entries) {
            members.push_back({key, entry});
        }
        Files::WriteAtomically(file, Json(std::move(members)).Dump());
        hasChanges = false;
    }

    const fs::path file = Folders::Data() / "preferences.json";
    const fs::path keyFile = Folders::Data() / "preferences.key";
    std::map<std::string, Json, std::less<>> entries;
    std::string sealingKey;
    bool hasChanges = false;
    bool hasNewKey = false;
    bool hasDamagedFile = false;
    bool hasReportedFailure = false;
};

Store& TheStore() {
    return RunState<Store>();
}

}  // namespace

bool HasKey(std::string_view key) {
    const Json& entry = TheStore().Entry(key);
    // A secret counts only if it opens, which keeps this in step with what `GetString` can return.
    return entry.Has(SECRET_KIND) ? TheStore().OpenSecret(key).has_value() : !entry.IsNull();
}

int GetInt(std::string_view key, int fallback) {
    return TheStore().Entry(key)[INT_KIND].Integer<int>().value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return static_cast<float>(TheStore().Entry(key)[FLOAT_KIND].Number().value_or(fallback));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto text = TheStore().Entry(key)[TEXT_KIND].Text();
    // A stored empty text is returned as it is, since the test is whether there is a text, not
    // whether it has content.
    return text ? *text : TheStore().OpenSecret(key).value_or(std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    TheStore().Set(key, INT_KIND, value);
}

void SetFloat(std::string_view key, float value) {
    // Every float fits a double exactly, so narrowing it again in `GetFloat` loses nothing.
    TheStore().Set(key, FLOAT_KIND, static_cast<double>(value));
}

void SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, TEXT_KIND, value);
}

void SetSecret(std::string_view key, std::string_view value) {
    TheStore().SetSecret(key, value);
}

void DeleteKey(std::string_view key) {
    TheStore().Delete(key);
}

void DeleteAll() {
    TheStore().DeleteAll();
}

void Save() {
    TheStore().Save();
}

void OnSaveFailed(Owner owner, Action handler) {
    TheStore().saveFailed.Add(std::move(owner), std::move(handler));
}

}  // namespace qf::Prefs
