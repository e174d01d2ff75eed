#include "server/web/routes.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <utility>

namespace qf::server {

void Routes::GetBelow(std::string folder, Handler handler) {
    folders.emplace(std::move(folder), std::move(handler));
}

WebReply Routes::Answer(WebRequest request) const {
    for (const auto& [folder, handler] : folders) {
        if (request.method != "GET" || !request.path.starts_with(folder)) {
            continue;
        }
        request.path.erase(0, folder.size());
        try {
            return handler(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "A request below {} failed: {}\n", folder, error.what());
            return {.status = HttpStatus::ServerError};
        }
    }
    return {.status = HttpStatus::NotFound};
}

}  // namespace qf::server
