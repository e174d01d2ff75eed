/// The hook for an indicator that a connection is being opened. The game shows none.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"

namespace qf {
class Component;
}

namespace qf::Morle::Connecting {

/// An indicator that has just appeared stays this many seconds more, so that it does not flicker.
inline constexpr float DELAY_MIN = 0.4F;

struct Indicator {
    Handle<Component> window;
    Action Close;
};

/// Takes note of an indicator that has just been shown; without one nothing happens.
void Create(Indicator indicator = {});

/// Both do nothing unless an indicator is open.
void CloseDelay();
void Close();

}  // namespace qf::Morle::Connecting
