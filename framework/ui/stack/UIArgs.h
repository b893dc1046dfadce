#pragma once
// The ordered argument list that Cover and Overlay hand to the screens they show.
//
//   stack->Overlay({"UI/BlackBg", "UI/RewardDialog"}, UI::MakeArgs(7, "title", rewards));
//
// Members are std::any. MakeArgs stores string literals as std::string, so a screen reads
// every text as std::string. ArgCast reads one member as T: the exact type, a string for a
// const char*, and any arithmetic member for an arithmetic T (7 read as float gives 7.0f).

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace UI {

using UIArgs = std::vector<std::any>;

namespace ArgsDetail {
template <typename T>
std::any Box(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    return std::any(std::string(value));
  } else {
    return std::any(std::forward<T>(value));
  }
}

template <typename T, typename From>
bool TryArithmetic(const std::any& value, std::optional<T>& out) {
  if (const From* v = std::any_cast<From>(&value)) {
    out = static_cast<T>(*v);
    return true;
  }
  return false;
}
}  // namespace ArgsDetail

template <typename... Ts>
UIArgs MakeArgs(Ts&&... values) {
  UIArgs args;
  args.reserve(sizeof...(Ts));
  (args.push_back(ArgsDetail::Box(std::forward<Ts>(values))), ...);
  return args;
}

// The member as T, or nothing when its type does not fit.
template <typename T>
std::optional<T> ArgCast(const std::any& value) {
  if (const T* exact = std::any_cast<T>(&value)) return *exact;
  std::optional<T> out;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    (void)(ArgsDetail::TryArithmetic<T, int>(value, out) ||
           ArgsDetail::TryArithmetic<T, std::int64_t>(value, out) ||
           ArgsDetail::TryArithmetic<T, float>(value, out) ||
           ArgsDetail::TryArithmetic<T, double>(value, out) ||
           ArgsDetail::TryArithmetic<T, unsigned>(value, out));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (const char* const* text = std::any_cast<const char*>(&value)) out = std::string(*text);
  } else if constexpr (std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>>) {
    // nullptr passed for any pointer parameter
    if (std::any_cast<std::nullptr_t>(&value)) out = nullptr;
  }
  return out;
}

// Readable type names for logs.
std::string TypeName(const std::type_info& type);
std::string ArgTypeName(const std::any& value);

}  // namespace UI
