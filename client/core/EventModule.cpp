/*
 * Keeps the listeners of each event in a map from event number to a list in registration order,
 * and runs them synchronously on Trigger. Register appends to the list and Remove takes one entry
 * out of it. Since Trigger walks its own copy, a listener may register, remove or trigger again
 * without invalidating the loop that is calling it.
 */
#include "client/core/EventModule.h"

#include <exception>

#include "engine/core/Log.h"

namespace GameClient {

void EventModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                       std::function<void()> cb) {
  if (cb) cb();
}

void EventModule::Register(const ClientEvent& evt, const EventListener& listener) {
  if (!listener) return;
  evtMap_[evt.ID()].push_back(listener);
}

void EventModule::Remove(const ClientEvent& evt, const EventListener& listener) {
  auto entry = evtMap_.find(evt.ID());
  if (entry == evtMap_.end()) return;
  auto& listeners = entry->second;
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    if (*it == listener) {
      // base() points one element past the reverse iterator, so it is advanced first: with three
      // entries and a match on the last, rbegin().base() is the end, while next(rbegin()).base()
      // is index 2.
      listeners.erase(std::next(it).base());
      return;
    }
  }
}

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap_.erase(evt.ID()); }

void EventModule::Trigger(ClientEvent& evt, const EventArgs& args) {
  auto entry = evtMap_.find(evt.ID());
  if (entry == evtMap_.end() || entry->second.empty()) return;
  // A snapshot: listeners added or removed during the trigger count from the next one.
  const std::vector<EventListener> listeners = entry->second;
  for (const EventListener& listener : listeners) {
    try {
      listener(evt, args);
    } catch (const std::exception& error) {
      Engine::Log::Error("[ClientEvent] listener of event ", evt.ID(), " threw: ", error.what());
    } catch (...) {
      Engine::Log::Error("[ClientEvent] listener of event ", evt.ID(), " threw a non-standard exception");
    }
  }
}

std::size_t EventModule::ListenerCount(const ClientEvent& evt) const {
  auto entry = evtMap_.find(evt.ID());
  return entry == evtMap_.end() ? 0 : entry->second.size();
}

}  // namespace GameClient
