/*
 * Sends the request, then yields one frame at a time until the callback has filled a local, which
 * becomes the caller's response.
 */
#include "engine/io/await/fetch.h"

#include <optional>

namespace qf::Http {

Routine Fetch(HttpRequest request, HttpResponse& response) {
    const Lifetime waiting;
    std::optional<HttpResponse> arrived;
    Send(std::move(request), waiting, [&arrived](const HttpResponse& finished) { arrived = finished; });
    while (!arrived) {
        co_await NextFrame();
    }
    response = std::move(*arrived);
}

}  // namespace qf::Http
