#pragma once

#include "framework/loading/LoadingManager.hpp"
#include "platform/data/Json.hpp"

namespace rampiro {

/// The way to the game server, whose services take a form and answer JSON. Each caller registers its service
/// under an id of its own, and may then call it any number of times; only the latest call is heard.
class GameServer : public StaticOnly<GameServer> {
public:
    static constexpr std::string_view START_GAME = "/core/game/start.aspx";
    static constexpr std::string_view STOP_GAME = "/core/game/stop.aspx";
    static constexpr std::string_view BEST_EVER_CHART = "/core/chart/get.aspx";
    static constexpr std::string_view WEEKLY_CHART = "/core/chart/week/get.aspx";
    static constexpr std::string_view GHOSTS_BY_NAME = "/core/ghosts/search/name.aspx";
    static constexpr std::string_view GHOSTS_BY_TIME = "/core/ghosts/search/time.aspx";
    static constexpr std::string_view GHOST_BY_ID = "/core/ghosts/search/id.aspx";
    static constexpr std::string_view NAME_CHECK = "/core/authentication/nick/exist.aspx";
    static std::string noticesPath();

    /// Of all these loadings.
    static LoadingOwner owner();

    /// An id that is registered already keeps its service.
    static void registerService(const std::string& id, std::string_view path);

    /// The fields, with those that tell the edition, the language and the engine's version.
    static FormVariables withCommonFields(FormVariables fields = {});

    /// Sends exactly these fields.
    static std::shared_ptr<LoadingInfo> call(const std::string& id, FormVariables fields,
                                             const Listener& listener);

    /// None unless the event is a COMPLETE that brought JSON.
    static std::optional<Json> readReply(const LoadingEvent& event);
    static bool isOk(const Json& reply);

    /// The `results` of a reply that is "ok"; null after any other event or reply.
    static Json readResults(const LoadingEvent& event);
};

} // namespace rampiro
