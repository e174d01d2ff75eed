/// The small native plug-ins: device services, permissions and notification forwarding.
#pragma once

#include <functional>
#include <string>

#include "engine/base/lifetime.h"

namespace qf::sdk {

/// "vusk.Native".
class NativePlugin {
public:
    static constexpr const char* UNKNOWN_DEVICE_ID = "unknown";

    virtual ~NativePlugin() = default;

    virtual void Toast(const std::string& message) = 0;
    virtual std::string GetAndroidId() const = 0;

    /// Publishes the data folder's picture `filename` (given without its extension). Throws on failure.
    virtual void SaveToGallery(const std::string& filename, const std::string& galleryFolder) = 0;
};

class PermissionListener {
public:
    virtual ~PermissionListener() = default;

    virtual void OnAllow(const std::string& permission) = 0;
    virtual void OnDeny(const std::string& permission) = 0;
};

/// "vusk.Permissions".
class PermissionsPlugin {
public:
    virtual ~PermissionsPlugin() = default;

    virtual void SetListener(Handle<PermissionListener> listener) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
};

class NotificationListener {
public:
    virtual ~NotificationListener() = default;

    /// `payload` is the notification's data as a JSON object.
    virtual void EventRemoteNotification(const std::string& payload) = 0;
};

/// "vusk.firebase.RemoteNotification".
class NotificationPlugin {
public:
    virtual ~NotificationPlugin() = default;

    virtual void Setup(Handle<NotificationListener> listener) = 0;
};

}  // namespace qf::sdk
