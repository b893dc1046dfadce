#pragma once
// Login (module 6). Registers the host event "User.Logout" (which does nothing), switches
// Config.UseTavro on when an account user name is stored, and calls back at once; the
// publisher account service and its automatic login come with their own service.
// LoginData is set by the host bridge from the "init" answer.

#include <optional>

#include "client/core/ModuleShell.h"

namespace GameClient {

class LoginModule final : public ModuleShell {
 public:
  std::string Name() const override { return "LoginModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;

  static constexpr const char* kStoredUserName = "TavroPass_Username";

  std::optional<Framework::JObject> LoginData;  // none: no login
};

}  // namespace GameClient
