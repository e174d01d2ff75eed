#include "server/web/bundle_routes.h"

#include <fmt/format.h>

namespace qf::server {
namespace {

constexpr auto DATA_LOCATION = "/qen/data";

}  // namespace

void AddBundleRoutes(Routes& routes, const std::filesystem::path& folder, const std::string& origin) {
    // There is one release of the content here, so every entry point names it.
    routes.GetBelow("/qen/bundle/", [origin](const WebRequest& request) -> WebReply {
        if (!request.path.ends_with(".yaml")) {
            return {.status = HttpStatus::NotFound};
        }
        return {.body = fmt::format("url: {}{}\n", origin, DATA_LOCATION)};
    });
    routes.GetBelow(fmt::format("{}/", DATA_LOCATION), [folder](const WebRequest& request) {
        return WebReply::FileBelow(folder, request.path);
    });
}

}  // namespace qf::server
