/// Sound clips by name, kept for the whole run, and dropped from a request that they come too late for.
#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/base/lifetime.h"

namespace qf::SoundCache {

/// Gets null for a clip that does not exist or cannot be downloaded.
using Receiver = std::function<void(Ref<AudioClip>)>;
using Loader = std::function<void(const std::string& name, Receiver loaded)>;

/// An effect that comes later than this no longer belongs to what caused it.
inline constexpr float EFFECT_TIMEOUT = 0.15F;
inline constexpr float NO_TIMEOUT = std::numeric_limits<float>::infinity();

void Setup(Loader loader);
bool IsReady();

void Preload(std::span<const std::string_view> names);

/// Does nothing: clips stay cached.
void Unload(std::span<const std::string_view> names);

/// Calls back at once with a cached clip, otherwise when it arrives within `timeout` real seconds.
void GetSound(std::string_view name, Owner owner, Receiver callback, float timeout = NO_TIMEOUT);

}  // namespace qf::SoundCache
