/*
 * Fills the framework's start-up hooks with functions that write to and read from the static state
 * in Vars and LaunchVars, so that the start-up can hand over its results without knowing either
 * class.
 */
#include "com/project/StartUpHooks.hpp"

#include "com/project/LaunchVars.hpp"
#include "com/project/Vars.hpp"

namespace rampiro {

StartUpHooks gameStartUpHooks() {
    return {
        .keepRemoteDebugger =
            [](std::shared_ptr<RemoteDebugger> client) { Vars::remoteDebugger = std::move(client); },
        .storeLaunchParameters = &LaunchVars::store,
        .setProjectProperties = &Vars::setProjectProperties,
        .inspected = {[] { return "[Class Vars] " + std::string(Vars::PROJECT_ID) + " " + Vars::appId; },
                      [] { return "[Class LaunchVars] mainModuleUrl: " + LaunchVars::mainModuleUrl; }},
    };
}

} // namespace rampiro
