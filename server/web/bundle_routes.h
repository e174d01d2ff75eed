/// Serves the bundle entry point, the catalog and the bundles.
#pragma once

#include <filesystem>
#include <string>

#include "server/web/routes.h"

namespace qf::server {

/// `folder` holds one folder of baked bundles a platform; `origin` is this server's own address.
void AddBundleRoutes(Routes& routes, const std::filesystem::path& folder, const std::string& origin);

}  // namespace qf::server
