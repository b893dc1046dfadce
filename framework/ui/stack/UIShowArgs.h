#pragma once
// The typed show hook. A screen that wants its arguments as typed values derives from
// UIShowArgs<...> with the parameter types and overrides OnUIShowArgs:
//
//   class RewardDialog : public UI::UIDialog,
//                        public UI::UIShowArgs<int, std::string, Engine::GameObject*> {
//     void OnUIShowArgs(int count, std::string title, Engine::GameObject* source) override;
//   };
//
// The stack calls it right after OnUIShow with the members of the argument list, in order.
// When the list does not fit (count or a member's type) the hook is not called and an error
// naming the screen, the position and both types is logged.

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "framework/ui/stack/UIArgs.h"

namespace UI {

class IUIShowArgsReceiver {
 public:
  virtual ~IUIShowArgsReceiver() = default;
  // Spreads `args` over the typed hook; false (logged) when they do not fit.
  virtual bool ReceiveShowArgs(const UIArgs& args, const std::string& screenName) = 0;
};

template <typename... Ts>
class UIShowArgs : public IUIShowArgsReceiver {
 public:
  virtual void OnUIShowArgs(Ts... values) = 0;

  bool ReceiveShowArgs(const UIArgs& args, const std::string& screenName) final {
    if (args.size() != sizeof...(Ts)) {
      Engine::Log::Error("OnUIShowArgs of ", screenName, ": expects ", sizeof...(Ts),
                         " arguments, the opener passed ", args.size());
      return false;
    }
    return Spread(args, screenName, std::index_sequence_for<Ts...>{});
  }

 private:
  template <std::size_t... I>
  bool Spread(const UIArgs& args, const std::string& screenName, std::index_sequence<I...>) {
    std::tuple<std::optional<std::decay_t<Ts>>...> values{ArgCast<std::decay_t<Ts>>(args[I])...};
    bool fits = true;
    (CheckOne<I, Ts>(std::get<I>(values).has_value(), args[I], screenName, fits), ...);
    if (!fits) return false;
    OnUIShowArgs(std::move(*std::get<I>(values))...);
    return true;
  }

  template <std::size_t I, typename T>
  static void CheckOne(bool ok, const std::any& arg, const std::string& screenName, bool& fits) {
    if (ok) return;
    fits = false;
    Engine::Log::Error("OnUIShowArgs of ", screenName, ": argument ", I, " should be ",
                       TypeName(typeid(std::decay_t<T>)), ", the opener passed ",
                       ArgTypeName(arg));
  }
};

}  // namespace UI
