/*
 * Runs the start-up that a module's root calls from its constructor. The stage and the debugger
 * come first, then the outermost loader info is stored and examined, and its parameters go to the
 * hooks. The inspected state is shown after the hooks have run, and INITIALIZED goes out last. The
 * roots, the loader info and the flag are static, so all modules in a run share them.
 */
#include "framework/core/TopLevel.hpp"

#include "framework/display/RectangleVisible.hpp"
#include "framework/net/DomainAnalyzer.hpp"
#include "framework/net/ExternalRequest.hpp"
#include "platform/core/RemoteDebugger.hpp"
#include "platform/core/Runtime.hpp"

#include <stdexcept>

namespace rampiro {

namespace {

constexpr Color GLOBAL_STATE_COLOR = 0x0000FF;
constexpr Color BASE_URLS_COLOR = 0x009900;

void showForInspection(const RemoteDebugger& debugger, const StartUpHooks& hooks) {
    for (const auto& describe : hooks.inspected) {
        debugger.inspect(describe(), GLOBAL_STATE_COLOR);
    }
    if (const Substitutes* baseUrls = ExternalRequest::baseUrls()) {
        std::string description = "Base URLs:";
        for (const auto& [name, address] : *baseUrls) {
            description += " " + name + "=" + std::get<std::string>(address);
        }
        debugger.inspect(description, BASE_URLS_COLOR);
    }
}

// Calling an empty std::function throws std::bad_function_call, so a hook that is not set is
// skipped.
template <typename Hook, typename... Arguments>
void callIfSet(const Hook& hook, const Arguments&... arguments) {
    if (hook) {
        hook(arguments...);
    }
}

} // namespace

TopLevel::TopLevel(const Placement& placement)
    : Timeline(placement.withoutParts()),
      _loaderInfo(placement.loaderInfo ? placement.loaderInfo : std::make_shared<LoaderInfo>()) {}

Stage& TopLevel::stage() {
    return Runtime::current().stage();
}

EventHub& TopLevel::hub() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialized.
    static EventHub hub;
    return hub;
}

void TopLevel::startUp(const StartUpHooks& hooks) {
    if (_initialized) {
        return;
    }
    // The main loader takes precedence over the root, so with both stored the parameters come from
    // the loader.
    const TopLevel* outermost = _mainLoader ? _mainLoader.get() : _root.get();
    if (outermost == nullptr) {
        throw std::logic_error("[TopLevel] a root must store itself before it starts up");
    }
    // Set before any hook or listener runs, so a nested call returns at once. The check above
    // comes first, so a call without a stored root leaves the flag unset.
    _initialized = true;
    stage().quality = "best";

    const auto debugger = std::make_shared<RemoteDebugger>(*this);
    callIfSet(hooks.keepRemoteDebugger, debugger);

    _outermostLoaderInfo = outermost->_loaderInfo;
    DomainAnalyzer::detect(*_outermostLoaderInfo);
    callIfSet(hooks.storeLaunchParameters, _outermostLoaderInfo->parameters);
    callIfSet(hooks.setProjectProperties);
    showForInspection(*debugger, hooks);

    RectangleVisible::create(*this, stage());
    hub().setIstantlyCallAddingTheseEvents(
        {std::string(TopLevelEvent::INITIALIZED), std::string(TopLevelEvent::MAIN_LOADED)});
    hub().dispatchEvent(TopLevelEvent(TopLevelEvent::INITIALIZED));
}

} // namespace rampiro
