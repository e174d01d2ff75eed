#include "server/remote/remote.h"

namespace qf::server {
namespace {

void AddPushRoute(Routes& routes, Realm& realm, const std::string& action, const char* statement) {
    const PluginInfo& plugins = realm.options.deployment.plugins;
    routes.PostJson("/v1/" + action + "/" + plugins.PushNotificationAppID + "/android",
                    [&, statement](const Json& body) -> Json {
                        RequireKey(body, "token", plugins.PushNotificationClientToken);
                        realm.sql.Run(statement, {RequireText(body, "d"), RequireText(body, "u")});
                        return Json::Object{{"status", "ok"}};
                    });
}

}  // namespace

void AddCollectorRoutes(Routes& routes, Realm& realm) {
    const Deployment& deployment = realm.options.deployment;
    routes.PostJson("/api/v1/entrypoint/activity", [&realm](const Json& body) -> Json {
        const std::string event = RequireText(body, "event_name");
        realm.AppendLine("activity.log", body.Dump());
        return Json::Object{{"activity", event}};
    });
    routes.PostJson("/submit/" + deployment.plugins.HARVOGameID, [&](const Json& body) -> Json {
        RequireKey(body, "key", deployment.keys.exceptionCollectorAccessKey);
        Json::Object report = body.Members();
        std::erase_if(report, [](const Json::Member& member) { return member.name == "key"; });
        realm.AppendLine("exceptions.log", Json(report).Dump());
        return Json::Object{};
    });

    realm.sql.Run("CREATE TABLE IF NOT EXISTS push_devices (device PRIMARY KEY, user)");
    AddPushRoute(routes, realm, "register", "REPLACE INTO push_devices VALUES (?, ?)");
    AddPushRoute(routes, realm, "unregister", "DELETE FROM push_devices WHERE device = ? AND user = ?");
}

}  // namespace qf::server
