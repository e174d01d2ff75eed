#include "platform/desktop/native_stand_ins.h"

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace qf::desktop {
namespace {

namespace fs = std::filesystem;

constexpr size_t DEVICE_ID_DIGITS = 16;

/// An older picture of the same name may be the only record of a guest's password.
fs::path FreePictureName(const fs::path& folder, const std::string& stem) {
    fs::path path = folder / (stem + ".png");
    for (int copy = 2; fs::exists(path); ++copy) {
        path = folder / fmt::format("{} ({}).png", stem, copy);
    }
    return path;
}

}  // namespace

std::string NativeStandIn::GetAndroidId() const {
    const std::string machineId = Files::Read("/etc/machine-id").value_or("");
    if (machineId.empty() || IsForced()) {
        return UNKNOWN_DEVICE_ID;
    }
    // The machine's id is confidential; only a value derived for this game may leave it.
    return Crypto::Sha256Hex("quillfen:" + machineId).substr(0, DEVICE_ID_DIGITS);
}

void NativeStandIn::SaveToGallery(const std::string& filename, const std::string& galleryFolder) {
    const bool isPossible = !IsForced() && Files::IsPlainName(filename) && Files::IsPlainName(galleryFolder);
    const auto picture = isPossible ? Files::Read(Folders::Data() / (filename + ".png")) : std::nullopt;
    if (!picture) {
        Fail("The picture {} could not be added to the gallery", filename);
    }
    Files::WriteAtomically(FreePictureName(Folders::Pictures() / galleryFolder, filename), *picture);
}

bool PermissionsStandIn::HasPermission(const std::string& permission) const {
    return !IsForced() && granted.contains(permission);
}

void PermissionsStandIn::RequestPermission(const std::string& permission) {
    if (!IsForced()) {
        granted.insert(permission);
    }
    Later([this, permission] {
        if (listener) {
            HasPermission(permission) ? listener->OnAllow(permission) : listener->OnDeny(permission);
        }
    });
}

void NotificationStandIn::Deliver(std::string payload) {
    Later([this, payload] {
        if (listener) {
            listener->EventRemoteNotification(payload);
        }
    });
}

}  // namespace qf::desktop
