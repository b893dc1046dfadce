#pragma once
// The listeners of every ClientEvent, by event number. Module 2 of the client; saves nothing.
// Game code goes through ClientEvent (Register, Remove, RemoveAll, Trigger).

#include <map>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"

namespace GameClient {

class EventModule final : public BaseModule {
 public:
  std::string Name() const override { return "EventModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;

  // The same listener registered twice is called twice per trigger.
  void Register(const ClientEvent& evt, const EventListener& listener);
  // Removes the last registration equal to `listener`; the entry stays (possibly empty).
  void Remove(const ClientEvent& evt, const EventListener& listener);
  void RemoveAll(const ClientEvent& evt);
  // Calls the listeners registered when the trigger starts, in registration order. A listener
  // that throws is logged with the event number; the remaining listeners still run.
  void Trigger(ClientEvent& evt, const EventArgs& args);

  std::size_t ListenerCount(const ClientEvent& evt) const;

 private:
  std::map<int, std::vector<EventListener>> evtMap_;
};

}  // namespace GameClient
