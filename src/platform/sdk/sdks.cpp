/*
 * Keeps one set of SDKs in the run state: Install hands over its ownership, and Current only lends
 * it out.
 */
#include "platform/sdk/sdks.h"

#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace qf::sdk {

void Install(std::unique_ptr<Sdks> sdks) {
    RunState<std::unique_ptr<Sdks>>() = std::move(sdks);
}

Sdks& Current() {
    const auto& sdks = RunState<std::unique_ptr<Sdks>>();
    if (!sdks) {
        Fail("no platform has installed its SDKs");
    }
    return *sdks;
}

}  // namespace qf::sdk
