/*
 * Registers the game server's services as loadings, sends forms to them and reads their replies. A
 * caller first registers an id with registerService, then sends its form with call, and hands the
 * event that its listener gets to readResults, or to readReply and isOk when it has to tell the
 * kinds of failure apart.
 */
#include "com/project/GameServer.hpp"

#include "com/project/GameOptions.hpp"
#include "com/project/Vars.hpp"
#include "framework/localization/Localizator.hpp"

namespace rampiro {

std::string GameServer::noticesPath() {
    return "/core/get/notices/" + Localizator::mainLanguage() + ".aspx";
}

LoadingOwner GameServer::owner() {
    return LoadingOwner::of<Vars>();
}

void GameServer::registerService(const std::string& id, std::string_view path) {
    if (!LoadingManager::existItem(id, owner())) {
        LoadingManager::add(GameOptions::current().serverUrl + std::string(path), id, owner(),
                            {.indicatedExtension = LoadingManager::XML_TYPE});
    }
}

FormVariables GameServer::withCommonFields(FormVariables fields) {
    fields.insert({{"platform", Vars::OS},
                   {"deviceType", Vars::deviceType},
                   {"lang", Localizator::mainLanguage()},
                   {"appId", Vars::appId},
                   {"engineVersion", std::to_string(Vars::engineVersion)}});
    return fields;
}

std::shared_ptr<LoadingInfo> GameServer::call(const std::string& id, FormVariables fields,
                                              const Listener& listener) {
    // The form has to be in the loading's options before the reload, which is what sends it.
    LoadingManager::changeVarOptions(id, owner(), {.post = std::move(fields)});
    return LoadingManager::reload(id, owner(), listener);
}

std::optional<Json> GameServer::readReply(const LoadingEvent& event) {
    return event.type() == LoadingEvent::COMPLETE ? parseJson(event.getContent().text()) : std::nullopt;
}

bool GameServer::isOk(const Json& reply) {
    // A reply such as {"status":{"result":"ok"}} passes; the comparison is exact, so "OK" does
    // not.
    return asText(member(member(reply, "status"), "result")) == "ok";
}

Json GameServer::readResults(const LoadingEvent& event) {
    const std::optional<Json> reply = readReply(event);
    // isOk is asked only when there is a reply to dereference.
    return reply && isOk(*reply) ? member(*reply, "results") : Json();
}

} // namespace rampiro
