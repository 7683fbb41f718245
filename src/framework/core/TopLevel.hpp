#pragma once

#include "framework/events/EventHub.hpp"
#include "framework/events/TopLevelEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Timeline.hpp"

namespace rampiro {

class RemoteDebugger;

/// All that the start-up knows of the game. Any of them may be left empty.
struct StartUpHooks {
    std::function<void(std::shared_ptr<RemoteDebugger>)> keepRemoteDebugger;
    std::function<void(const std::map<std::string, std::string>&)> storeLaunchParameters;
    std::function<void()> setProjectProperties;

    /// Each describes some global state for the debugging console.
    std::vector<std::function<std::string()>> inspected;
};

/// Base of a module's root, and everybody's way to the stage, the roots and the start-up's events.
///
/// A root's parts may need all of those, so it is built in two steps. Its constructor's body reads:
///
///     setRoot(*this); // or setMainLoader
///     startUp(hooks);
///     buildParts(placement);
class TopLevel : public Timeline {
public:
    explicit TopLevel(const Placement& placement = {});

    /// The running platform's stage, with or without a root.
    static Stage& stage();

    /// The application's root and the loader's; null until built, and when of another class.
    template <typename Root = TopLevel>
    static Root* root() {
        return dynamic_cast<Root*>(_root.get());
    }

    template <typename Loader = TopLevel>
    static Loader* mainLoader() {
        return dynamic_cast<Loader*>(_mainLoader.get());
    }

    /// Of the outermost module; null before the start-up.
    static const std::shared_ptr<LoaderInfo>& loaderInfo() { return _outermostLoaderInfo; }

    /// Of the module that this object is the root of.
    const std::shared_ptr<LoaderInfo>& ownLoaderInfo() const { return _loaderInfo; }

    static bool initialized() { return _initialized; }

    /// A root is also a source of its own events, so the static ones are reached through here:
    /// `TopLevel::hub().addEventListener(TopLevelEvent::MAIN_LOADED, ...)`.
    static EventHub& hub();

protected:
    static void setRoot(TopLevel& root) { _root = &root; }
    static void setMainLoader(TopLevel& loader) { _mainLoader = &loader; }

    /// Acts only the first time in a run.
    void startUp(const StartUpHooks& hooks);

private:
    static inline WeakRef<TopLevel> _root;
    static inline WeakRef<TopLevel> _mainLoader;
    static inline std::shared_ptr<LoaderInfo> _outermostLoaderInfo;
    static inline bool _initialized = false;

    std::shared_ptr<LoaderInfo> _loaderInfo;
};

} // namespace rampiro
