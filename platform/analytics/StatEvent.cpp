/*
 * Builds the catalogue constants from the macro list and sends their events. Key and value lists
 * become an object in Param, and both forms end in SendObject, which hands them to the client's
 * analytics service.
 */
#include "platform/analytics/StatEvent.h"

#include <exception>

#include "client/core/Client.h"
#include "engine/core/Log.h"

namespace GameClient {

#define GAME_DEFINE_STAT_EVENT(member, name) const StatEvent StatEvent::member{name};
GAME_STAT_EVENTS(GAME_DEFINE_STAT_EVENT)
#undef GAME_DEFINE_STAT_EVENT

const std::vector<const StatEvent*>& StatEvent::All() {
#define GAME_LIST_STAT_EVENT(member, name) &StatEvent::member,
  // Only addresses are stored, so the list is valid even before the constants are constructed.
  static const std::vector<const StatEvent*> kAll = {GAME_STAT_EVENTS(GAME_LIST_STAT_EVENT)};
#undef GAME_LIST_STAT_EVENT
  return kAll;
}

std::optional<Framework::JObject> StatEvent::Param(const std::vector<Framework::JToken>& p) {
  if (p.size() % 2 != 0) Engine::Log::Error("Param should be pair!");
  Framework::JObject param;
  for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
    // Keys that are not texts are turned into text, so 1 and "1" may collide.
    const std::string key = p[i].IsString() ? p[i].AsString() : p[i].ToString();
    if (param.Contains(key)) {
      Engine::Log::Error("[Analytics] parameter \"", key, "\" given twice: event not sent");
      return std::nullopt;
    }
    param.Set(key, p[i + 1]);
  }
  return param;
}

void StatEvent::SendList(const std::vector<Framework::JToken>& p) const {
  // Here nullopt means a repeated key and stops the event; passed to SendObject directly, it means
  // no parameters.
  if (std::optional<Framework::JObject> param = Param(p)) SendObject(param);
}

void StatEvent::SendObject(const std::optional<Framework::JObject>& param) const {
  Client* client = Client::Ins();
  AnalyticsService* analytics = client ? client->Services.analytics : nullptr;
  if (!analytics) return;
  try {
    analytics->Event(_id, param);
  } catch (const std::exception& error) {
    Engine::Log::Error("[Analytics] ", _id, " dropped: ", error.what());
  }
}

}  // namespace GameClient
