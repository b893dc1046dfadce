/*
 * Numbers events as they are constructed and passes their registration, removal and triggering on
 * to the current client's event module; without that module these calls do nothing. It also builds
 * the keys of listeners and reads whole numbers out of untyped event arguments.
 */
#include "client/core/ClientEvent.h"

#include "client/core/Client.h"
#include "client/core/EventModule.h"

namespace GameClient {

namespace {
// Constant-initialised, so events defined in any translation unit count from 1.
constinit int gLastEventId = 0;

template <typename T>
bool ReadAs(const std::any& value, long long& out) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
  // exact type only.
  if (const T* typed = std::any_cast<T>(&value)) {
    out = static_cast<long long>(*typed);
    return true;
  }
  return false;
}
}  // namespace

long long EventArgInt(const EventArgs& args, std::size_t index, long long fallback) {
  if (index >= args.size()) return fallback;
  const std::any& value = args[index];
  long long out = fallback;
  // std::any does not convert, so each type is tried in turn: a double 2.9 gives 2, while a bool
  // or a string gives the fallback.
  if (ReadAs<int>(value, out) || ReadAs<long>(value, out) || ReadAs<long long>(value, out) ||
      ReadAs<unsigned>(value, out) || ReadAs<short>(value, out) || ReadAs<float>(value, out) ||
      ReadAs<double>(value, out) || ReadAs<unsigned long>(value, out)) {
    return out;
  }
  return fallback;
}

EventListener::EventListener(void (*function)(ClientEvent&, const EventArgs&)) {
  key_.assign(sizeof function, '\0');
  // The key is the pointer's own bytes, so listeners made from the same function get equal keys.
  std::memcpy(key_.data(), &function, sizeof function);
  if (function) function_ = function;
}

EventListener EventListener::Make(const void* owner, int tag, Function function) {
  EventListener listener;
  listener.owner_ = owner;
  // Tag 3 gives "tag:3"; the function is not part of the key.
  listener.key_ = "tag:" + std::to_string(tag);
  listener.function_ = std::move(function);
  return listener;
}

ClientEvent::ClientEvent() : id_(++gLastEventId) {}

int ClientEvent::EvtID() { return gLastEventId; }

namespace {
EventModule* CurrentEventModule() {
  // Looked up on every call, since a restart replaces the client and its modules.
  return Client::Need<EventModule>();
}
}  // namespace

void ClientEvent::Register(const EventListener& listener) {
  if (EventModule* module = CurrentEventModule()) module->Register(*this, listener);
}

void ClientEvent::Remove(const EventListener& listener) {
  if (EventModule* module = CurrentEventModule()) module->Remove(*this, listener);
}

void ClientEvent::RemoveAll() {
  if (EventModule* module = CurrentEventModule()) module->RemoveAll(*this);
}

void ClientEvent::Trigger(const EventArgs& args) {
  if (EventModule* module = CurrentEventModule()) module->Trigger(*this, args);
}

}  // namespace GameClient
