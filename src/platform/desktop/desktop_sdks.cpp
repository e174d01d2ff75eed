#include "platform/desktop/desktop_sdks.h"

#include "platform/desktop/help_desk_stand_in.h"

namespace qf::desktop {

DesktopSdks& DesktopSdks::Install(Session session) {
    auto sdks = std::make_unique<DesktopSdks>(session);
    DesktopSdks& installed = *sdks;
    sdk::Install(std::move(sdks));
    return installed;
}

std::unique_ptr<sdk::HelpDesk> DesktopSdks::NewHelpDesk() {
    auto helpDesk = std::make_unique<HelpDeskStandIn>();
    helpDesk->outcome = helpDeskOutcome;
    return helpDesk;
}

}  // namespace qf::desktop
