#include "server/local_server.h"

#include <stdexcept>
#include <utility>

#include "server/features/features.h"
#include "server/game/call.h"
#include "server/game/frontend.h"
#include "server/game/realm.h"
#include "server/login/login_routes.h"
#include "server/login/logins.h"
#include "server/remote/remote.h"
#include "server/web/bundle_routes.h"
#include "server/web/listener.h"

namespace qf::server {

namespace fs = std::filesystem;

struct LocalServer::Running {
    explicit Running(const Options& options) : realm(options), listener(options.port, options.identity) {
        realm.socketAddress = "ws" + listener.Origin().substr(std::string_view("http").size());
        AddFeatures(realm.handlers);

        Routes routes(realm.sql);
        AddBundleRoutes(routes, options.contentFolder / "remote", listener.Origin());
        AddLoginRoutes(routes, realm);
        AddProviderRoutes(routes, realm);
        AddHarvoIdRoutes(routes, realm);
        AddStoreRoutes(routes, realm);
        AddHelpDeskRoutes(routes, realm);
        AddCollectorRoutes(routes, realm);
        AddPublisherRoutes(routes, realm, listener.Origin());
        listener.Serve(std::move(routes),
                       [this](SocketWriter write) { return OpenFrontend(realm, std::move(write)); });
    }

    Realm realm;
    Listener listener;
};

LocalServer::LocalServer(Options given) : options(std::move(given)) {
    if (options.rulesFolder.empty()) {
        options.rulesFolder = options.contentFolder / "../config/server";
    }
    if (!options.dataFolder.empty() && fs::create_directories(options.dataFolder)) {
        fs::permissions(options.dataFolder, fs::perms::owner_all);
    }
    running = std::make_unique<Running>(options);
    options.port = running->listener.Port();
    options.deployment.PointAt(Origin());
    if (!options.identity.empty()) {
        options.deployment.extraTrustRoot = fs::absolute(options.identity);
    }
}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Origin() const {
    return running->listener.Origin();
}

void LocalServer::Restart() {
    running.reset();
    running = std::make_unique<Running>(options);
}

void LocalServer::DropConnections() {
    running->listener.DropSockets();
}

LocalServer::Guest LocalServer::CreateGuest() {
    Guest guest;
    running->listener.Run([&] {
        const wire::reply::NewUserData created = CreateGuestAccount(running->realm);
        guest = {created.user_id, created.password};
    });
    return guest;
}

void LocalServer::Command(uint32_t userId, const std::string& command) {
    try {
        running->listener.Run(
            [&] { running->realm.Transact(userId, [&](Call& call) { RunCommand(call, command); }); });
    } catch (const Refusal& refusal) {
        throw std::runtime_error("\"" + command + "\" was refused: " + refusal.code);
    }
}

}  // namespace qf::server
