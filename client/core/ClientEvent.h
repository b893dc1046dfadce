#pragma once
// Named events between modules and screens.
//
// An event is a static member of the class that declares it, created once per process and
// numbered 1, 2, 3... in creation order. Listeners live in the client's EventModule, so they
// are lost with the client (a restart) and registrations made while no client exists are
// dropped.
//
//   // TaskEvents.h
//   inline static ClientEvent EventOnGetGold;
//   // bag code
//   TaskEvents::EventOnGetGold.Trigger({delta});                 // boxed values, any type
//   // a listener bound to an object and a method (Remove needs the same pair)
//   TaskEvents::EventOnGetGold.Register(EventListener::Bind(this, &GoldChecker::OnEvent));
//   void GoldChecker::OnEvent(ClientEvent& evt, const EventArgs& args) {
//     long long amount = EventArgInt(args, 0, 1);
//   }
//   // a lambda listener with an owner and a tag for removal
//   auto listener = EventListener::Make(this, 1, [this](ClientEvent&, const EventArgs&) {...});
//
// A listener that throws is logged; the other listeners of that trigger still run.

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace GameClient {

class ClientEvent;

// The argument list of a trigger: most events pass boxed integers (amounts, counts, days).
using EventArgs = std::vector<std::any>;

// The integer at `index` (int, long, long long, unsigned, short, float or double boxed), else
// `fallback`.
long long EventArgInt(const EventArgs& args, std::size_t index, long long fallback = 0);

class EventListener {
 public:
  using Function = std::function<void(ClientEvent&, const EventArgs&)>;

  EventListener() = default;
  // A free function: equal to another listener of the same function.
  EventListener(void (*function)(ClientEvent&, const EventArgs&));

  // An object's method: equal to another listener of the same object and method.
  template <typename T>
  static EventListener Bind(T* object, void (T::*method)(ClientEvent&, const EventArgs&)) {
    EventListener listener;
    listener.owner_ = object;
    listener.key_.assign(sizeof method, '\0');
    std::memcpy(listener.key_.data(), &method, sizeof method);
    listener.function_ = [object, method](ClientEvent& evt, const EventArgs& args) {
      (object->*method)(evt, args);
    };
    return listener;
  }

  // Any callable: equal to another listener made with the same owner and tag.
  static EventListener Make(const void* owner, int tag, Function function);

  void operator()(ClientEvent& evt, const EventArgs& args) const {
    if (function_) function_(evt, args);
  }
  explicit operator bool() const { return static_cast<bool>(function_); }
  bool operator==(const EventListener& other) const {
    return owner_ == other.owner_ && key_ == other.key_;
  }

 private:
  const void* owner_ = nullptr;
  std::string key_;  // identifies the method / function / tag
  Function function_;
};

class ClientEvent {
 public:
  ClientEvent();
  ClientEvent(const ClientEvent&) = delete;
  ClientEvent& operator=(const ClientEvent&) = delete;

  int ID() const { return id_; }
  // The last number handed out (0 before the first event of the process).
  static int EvtID();

  // All four do nothing while no client exists.
  void Register(const EventListener& listener);
  void Remove(const EventListener& listener);
  void RemoveAll();
  void Trigger(const EventArgs& args = {});

 private:
  int id_;
};

}  // namespace GameClient
