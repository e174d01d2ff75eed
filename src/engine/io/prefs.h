/// The key-value preference store, kept in the data folder between runs. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

/// A key holds one value of one kind; reading it as another kind gives the fallback. Changes reach
/// the disk by themselves in the next frame and at exit; `Save` is for what must not wait.
namespace qf::Prefs {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// Reads plain texts and secrets alike. A secret that no longer opens reads as absent.
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// For passwords and tokens: the text is stored sealed under this installation's own key.
void SetSecret(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes pending changes now. A failure is logged, and they stay pending.
void Save();

/// `handler` runs when changes first fail to reach the disk (a full or read-only data folder), and
/// again only after a later save has worked.
void OnSaveFailed(Owner owner, Action handler);

}  // namespace qf::Prefs
