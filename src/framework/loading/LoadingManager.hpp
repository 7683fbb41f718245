#pragma once

#include "framework/core/StaticOnly.hpp"
#include "framework/loading/LoadingOptions.hpp"
#include "framework/loading/loadinginfos/LoadingMoreInfo.hpp"
#include "framework/loading/loadinginfos/LoadingProgressiveInfo.hpp"
#include "platform/library/Module.hpp"

namespace rampiro {

/// Every download and server call passes through here. A loading is registered once, under an id and an
/// owner, and stays for the run: load() starts it or replays its outcome, and reload() fetches it anew.
///
/// Misuse throws std::invalid_argument. A transfer that fails never throws: it announces LoadingEvent::ERROR.
class LoadingManager : public StaticOnly<LoadingManager> {
public:
    using Id = const std::string&;
    using Ids = std::vector<LoadingId>;

    static constexpr std::string_view XML_TYPE = "xml";
    static constexpr std::string_view IMG_TYPE = "img";
    static constexpr std::string_view MODULE_TYPE = Module::EXTENSION;

    /// A key is the id, this, and the owner's number.
    static constexpr std::string_view DIVIDER = "|--|";

    /// Whose a loading is when nobody says, and the priority of an owner or a loading that is given none.
    static constexpr LoadingOwner genericOwner{};
    static constexpr double genericPriority = 0;

    /// An address whose extension is of no known type is left unregistered.
    static void add(const std::string& address, Id id, LoadingOwner owner = genericOwner,
                    const LoadingOptions& options = {});
    static void add(const std::shared_ptr<ExternalRequest>& request, Id id, LoadingOwner owner = genericOwner,
                    const LoadingOptions& options = {});
    static void addLoadingInProgress(const std::string& address, Id id, LoadingOwner owner = genericOwner,
                                     const LoadingOptions& options = {}) {
        add(address, id, owner, options);
    }

    /// The listener hears INIT, PROGRESS and COMPLETE or ERROR; of a finished loading, before this returns.
    static std::shared_ptr<LoadingInfo> load(Id id, LoadingOwner owner = genericOwner,
                                             const Listener& listener = {});
    static std::shared_ptr<LoadingInfo> reload(Id id, LoadingOwner owner, const Listener& listener = {});
    static std::shared_ptr<LoadingMoreInfo> loadMore(const Ids& entries, const Listener& listener);
    static std::shared_ptr<LoadingMoreInfo> loadAll(LoadingOwner owner, const Listener& listener);
    static std::shared_ptr<LoadingProgressiveInfo> loadProgressive(double endMark,
                                                                   const ProgressiveOptions& options);

    /// Null when the owner has nothing to fetch.
    static std::shared_ptr<LoadingInfo> loadRandom(LoadingOwner owner, const Listener& listener);

    /// The same handles, without starting anything.
    static std::shared_ptr<LoadingInfo> listenForLoad(Id id, LoadingOwner owner,
                                                      const Listener& listener = {});
    static std::shared_ptr<LoadingMoreInfo> listenForMoreLoads(const Ids& entries, const Listener& listener);
    static std::shared_ptr<LoadingMoreInfo> listenForAllLoads(LoadingOwner owner, const Listener& listener);
    static std::shared_ptr<LoadingProgressiveInfo>
    listenForLoadProgressive(double endMark, const ProgressiveOptions& options);

    /// The id may also be a whole key. Null when there is none.
    static LoadingItem* get(Id id, LoadingOwner owner = genericOwner);
    static bool existItem(Id id, LoadingOwner owner);
    static LoadingContent getContent(Id id, LoadingOwner owner = genericOwner);
    static std::string getSimpleId(const LoadingItem& item);
    static std::optional<LoadingOwner> getOwner(const LoadingItem& item);
    static LoadingOwner getOwnerById(int number);

    /// For text loadings only. The first replaces both kinds of variables; the second gives the POST ones.
    static void changeVarOptions(Id id, LoadingOwner owner, RequestVariables variables);
    static const std::optional<FormVariables>& getVarOptions(Id id, LoadingOwner owner = genericOwner);

    /// Preloading goes by owner priority and then by item priority, highest first.
    static void setOwnerPriority(LoadingOwner owner, std::optional<double> priority);
    static void setItemPriority(const LoadingItem& item, std::optional<double> priority);
    static void setOwnerMostPriority(LoadingOwner owner);
    static void setOwnerFewestPriority(LoadingOwner owner);
    static void setItemMostPriority(Id id, LoadingOwner owner);
    static void setItemFewestPriority(Id id, LoadingOwner owner);
    static void swapOwnersPriority(LoadingOwner first, LoadingOwner second);
    static void swapItemsPriority(Id firstId, LoadingOwner firstOwner, Id secondId, LoadingOwner secondOwner);

    /// While this is on, whatever is registered loads in the background, one at a time.
    static bool preloadMode();
    static void setPreloadMode(bool on);

    /// Preloads even while other loadings are under way.
    static inline bool preloadingIgnoreOthers = false;

    /// These start loadings without a handle.
    static void preload(Id id, LoadingOwner owner);
    static void preloadMore(const Ids& entries);
    static void preloadRandom(LoadingOwner owner);

    /// The items' own reports.
    static void itemStartDownload(const std::string& key);
    static void itemStopDownload(const std::string& key, std::string_view eventType);

    /// One of the three types, or empty.
    static std::string_view typeOf(const ExternalRequest& request);

private:
    static void preloadNext();
    static void preload_eventHandler(const LoadingEvent& event);
};

} // namespace rampiro
