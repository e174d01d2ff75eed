/// An HTTP request as a step of a routine. Apart from `engine_io`, which the server links without any scene.
#pragma once

#include "engine/io/http.h"
#include "engine/scene/routine.h"

namespace qf::Http {

/// `HttpResponse response; co_await Http::Fetch(request, response);`
/// `response` is a local of the awaiting routine, and is not touched once that routine has ended.
Routine Fetch(HttpRequest request, HttpResponse& response);

}  // namespace qf::Http
