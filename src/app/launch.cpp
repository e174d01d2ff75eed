/*
 * Puts the deployment in force, then installs the desktop SDKs and their prompts, so that the logo
 * scene loads with these in place.
 */
#include "app/launch.h"

#include "account/stand_in_prompts.h"
#include "engine/scene/world.h"

namespace qf {

desktop::DesktopSdks& Launch(Deployment deployment, desktop::Session session) {
    Deployment::Use(std::move(deployment));
    desktop::DesktopSdks& sdks = desktop::DesktopSdks::Install(session);
    sdks.prompts = NewStandInPrompts();
    World::Current().LoadBuiltInScene("Logo");
    return sdks;
}

}  // namespace qf
