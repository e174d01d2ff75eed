// Whatever body or path a web request carries, the server answers it without failing, and serves no file from
// outside its folders.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/game/realm.h"
#include "server/login/login_routes.h"
#include "server/remote/remote.h"
#include "server/web/bundle_routes.h"
#include "tests/support/game_data/game_data.h"

namespace qf::server {
namespace {

// Unlike assert, this also checks in builds that define NDEBUG, and the fuzzer records the abort
// as a crash with its input.
void Insist(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr auto ORIGIN = "http://127.0.0.1:3000";

/// Every route of the local server on one realm without a data folder, as the server sets them up.
class Served {
public:
    // The realm is declared before the routes and so is built first, which matters because the
    // routes take its database.
    Served() : realm(Options()), routes(realm.sql) {
        AddBundleRoutes(routes, realm.options.contentFolder / "remote", ORIGIN);
        AddLoginRoutes(routes, realm);
        AddProviderRoutes(routes, realm);
        AddHarvoIdRoutes(routes, realm);
        AddStoreRoutes(routes, realm);
        AddHelpDeskRoutes(routes, realm);
        AddCollectorRoutes(routes, realm);
        AddPublisherRoutes(routes, realm, ORIGIN);

        // The last three paths contain identifiers from the deployment, so the list can only be
        // built once the options are loaded.
        const PluginInfo& plugins = realm.options.deployment.plugins;
        posts = {"/api/guest/create",
                 "/api/guest/login",
                 "/api/line/login",
                 "/api/appleid/login",
                 "/api/harvoid/login",
                 "/api/google/login",
                 "/standin/line/login",
                 "/standin/line/profile",
                 "/standin/google/signin",
                 "/standin/firebase/signin",
                 "/standin/firebase/token",
                 "/harvo/register/email/otp-request",
                 "/harvo/register/email/otp-confirm",
                 "/harvo/login/email/password",
                 "/harvo/login/email/otp-request",
                 "/harvo/login/email/otp-confirm",
                 "/harvo/reset-password/email/otp-request",
                 "/harvo/reset-password/email/otp-confirm",
                 "/standin/store/products",
                 "/standin/store/purchase",
                 "/android.php",
                 "/helpdesk/api/settings",
                 "/helpdesk/api/articles",
                 "/helpdesk/api/requests",
                 "/helpdesk/api/requests/create",
                 "/helpdesk/api/requests/read",
                 "/api/v1/entrypoint/activity",
                 "/submit/" + plugins.HARVOGameID,
                 "/v1/register/" + plugins.PushNotificationAppID + "/android",
                 "/v1/unregister/" + plugins.PushNotificationAppID + "/android"};
    }

    // The number wraps around the list, so each value names a route: with 30 paths, 31 gives index
    // 1, the guest login.
    WebReply Post(uint8_t route, std::string body) const {
        return routes.Answer(
            {.method = "POST", .path = posts[route % posts.size()], .body = std::move(body)});
    }

    // The path goes in exactly as the input gave it, with no cleaning on the way.
    WebReply Get(std::string path) const { return routes.Answer({.method = "GET", .path = std::move(path)}); }

private:
    // The fixed clock and seed keep time and chance from changing what an input does.
    static LocalServer::Options Options() {
        const auto content = std::filesystem::path(test::BundledFolder()).parent_path();
        LocalServer::Options options{
            .contentFolder = content,
            .rulesFolder = content / "../config/server",
            .deployment = Deployment::Load(content / "../config/deployment.yaml"),
            .clock = [] { return std::chrono::system_clock::from_time_t(1'704'196'800); },
            .tutorial = false,
            .seed = 1};
        // Works on the deployment loaded above, so it has to follow the initialiser.
        options.deployment.PointAt(ORIGIN);
        return options;
    }

    Realm realm;
    Routes routes;
    std::vector<std::string> posts;
};

}  // namespace
}  // namespace qf::server

/// The first byte picks a route to post the rest to; past the routes, the rest is a path to get.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qf::server;
    // Built on the first input and kept for the rest. What one request changes in the realm can
    // still be there for the next, so a failure may depend on the inputs before it.
    static const Served served;
    // An empty input has no first byte to choose with.
    if (size == 0) {
        return 0;
    }
    std::string rest(data + 1, data + size);
    // Values 0 to 127 post and 128 to 255 get, so each half of the range goes to one method.
    if (data[0] < 0x80) {
        Insist(served.Post(data[0], std::move(rest)).status != HttpStatus::ServerError);
        return 0;
    }
    // Looked up before the path is moved into the request, which leaves rest without a dependable
    // value.
    const bool climbs = rest.find("..") != std::string::npos;
    const WebReply reply = served.Get(std::move(rest));
    Insist(reply.status != HttpStatus::ServerError);
    // A path with ".." may be answered with Ok only by an HTML page or by a body that starts with
    // "url:". Any other Ok counts as a file served from outside the folders, while a refusal such
    // as not found passes.
    Insist(!climbs || reply.status != HttpStatus::Ok || reply.contentType == "text/html; charset=utf-8" ||
           reply.body.starts_with("url:"));
    return 0;
}
