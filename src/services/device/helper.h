/// The choices that start-up makes from what the device is.
#pragma once

#include <string>

namespace qf::Vusk::Helper {

/// The device id; on a device without one, an id that is made up once and kept.
std::string GetClientID();

/// Aims at 60 frames a second on a device with enough processor cores.
void AdjustFrameRate();

}  // namespace qf::Vusk::Helper
