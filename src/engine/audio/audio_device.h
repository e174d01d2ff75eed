/// The sound card. Until it is opened, or when there is none, everything plays silently.
#pragma once

#include <memory>

#include "engine/assets/assets.h"

namespace qf {

class AudioClip;

namespace AudioDevice {

/// Opens the device for the rest of the run; false when there is none.
bool Open();
bool IsOpen();

}  // namespace AudioDevice

/// One clip sounding on the device, until it ends or this object does.
class Voice {
public:
    /// Null without a device, and when all its channels are busy.
    static std::unique_ptr<Voice> Start(Ref<AudioClip> clip, bool loop, float gain);

    virtual ~Voice() = default;

    /// From 0 to 1.
    virtual void SetGain(float gain) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// Lets the last samples play although the voice is destroyed: the device lags behind the game's clock.
    virtual void LetFinish() = 0;
};

}  // namespace qf
