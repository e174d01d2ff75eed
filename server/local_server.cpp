#include "server/local_server.h"

#include <utility>

#include "server/web/bundle_routes.h"

namespace qf::server {

LocalServer::LocalServer(const Options& options)
    : deployment(options.deployment), listener(options.port, options.identity) {
    deployment.PointAt(Origin());

    Routes routes;
    AddBundleRoutes(routes, options.contentFolder / "remote", Origin());
    listener.Serve(std::move(routes));
}

}  // namespace qf::server
