/// The small native plug-ins on a desktop.
#pragma once

#include <set>

#include "platform/desktop/stand_in.h"
#include "platform/sdk/native_plugins.h"

namespace qf::desktop {

/// The gallery is the player's picture folder. Forced, it has no device id and cannot publish pictures.
class NativeStandIn : public StandIn, public sdk::NativePlugin {
public:
    /// `prompts` outlives the stand-in.
    explicit NativeStandIn(const Prompts& prompts) : prompts(prompts) {}

    void Toast(const std::string& message) override { CallIfSet(prompts.Toast, message); }
    std::string GetAndroidId() const override;
    void SaveToGallery(const std::string& filename, const std::string& galleryFolder) override;

private:
    const Prompts& prompts;
};

/// A desktop has no such permissions, so every request is allowed unless an outcome is forced.
class PermissionsStandIn : public StandIn, public sdk::PermissionsPlugin {
public:
    void SetListener(Handle<sdk::PermissionListener> newListener) override {
        listener = std::move(newListener);
    }
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

private:
    Handle<sdk::PermissionListener> listener;
    std::set<std::string> granted;
};

class NotificationStandIn : public StandIn, public sdk::NotificationPlugin {
public:
    void Setup(Handle<sdk::NotificationListener> newListener) override { listener = std::move(newListener); }

    /// Acts as if the player had opened a notification whose data is the JSON text `payload`.
    void Deliver(std::string payload);

private:
    Handle<sdk::NotificationListener> listener;
};

}  // namespace qf::desktop
