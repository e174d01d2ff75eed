/*
 * Asks the native plug-in for a permission by its system name and brings the answer back to the
 * caller. A permission already held is answered before the call returns. Otherwise a persistent
 * listener object waits for the plug-in, answers and destroys itself.
 */
#include "services/device/permission.h"

#include "engine/base/enum_names.h"
#include "engine/base/run_state.h"
#include "platform/sdk/sdks.h"
#include "services/persistent_object.h"

namespace qf::Vusk {

std::string Permission::ToString(AndroidPermission permission) {
    return fmt::format("android.permission.{}", EnumName(permission));
}

void AndroidPermission::RequestPermission(Permission::AndroidPermission permission, Owner owner,
                                          Callback action) {
    sdk::PermissionsPlugin& plugin = sdk::Current().GetPermissions();
    const std::string name = Permission::ToString(permission);
    if (plugin.HasPermission(name)) {
        CallIfSet(action, ALLOW);
        return;
    }
    auto& listener = RunState<Handle<AndroidPermission>>();
    if (!listener) {
        listener = NewPersistentObject<AndroidPermission>(NAME);
    }
    // Set before the request goes out, so that the answer finds its action however soon it comes.
    listener->action =
        Guarded(std::move(owner), [action](const std::string& answer) { CallIfSet(action, answer); });
    plugin.SetListener(listener);
    plugin.RequestPermission(name);
}

void AndroidPermission::Answer(const char* answer) {
    // Let go first, so that the action can make a new request.
    const Callback pending = std::exchange(action, nullptr);
    // The member goes with the node, so from here on the local copy is used.
    GetNode().DestroyNow();
    CallIfSet(pending, answer);
}

}  // namespace qf::Vusk
