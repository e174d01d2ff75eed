/// The front of the "vusk.Native" plug-in: toasts, the device id and the gallery.
#pragma once

#include <string>

#include "platform/sdk/native_plugins.h"
#include "platform/sdk/sdks.h"

namespace qf::Vusk::Native {

inline void Toast(const std::string& message) {
    sdk::Current().GetNative().Toast(message);
}

/// "unknown" on a device without one.
inline std::string GetAndroidId() {
    return sdk::Current().GetNative().GetAndroidId();
}

/// `filename` is a picture of the data folder, without its extension. Throws on failure.
inline void SaveToGallery(const std::string& filename, const std::string& galleryFolder) {
    sdk::Current().GetNative().SaveToGallery(filename, galleryFolder);
}

}  // namespace qf::Vusk::Native
