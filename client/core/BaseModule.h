#pragma once
// The interface of every client module.
//
// The client creates the seventeen modules in a fixed order and walks that order for every
// step: Init (one after another: a module starts only after the previous one called its done
// callback), Ready, saving and Destroy.
//
//   class ShopModule final : public BaseModule {
//    public:
//     std::string Name() const override { return "ShopModule"; }
//     void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
//               std::function<void()> cb) override {
//       Framework::JObject save = json["ModShop"].OptObject();   // missing -> defaults
//       ...
//       cb();                                  // exactly once, now or later
//     }
//     std::string ToJsonKey() const override { return "ModShop"; }
//     std::optional<Framework::JObject> ToJsonValue() override { ... }
//   };
//
// Per-frame and application notices: a module that needs them overrides OnUpdate,
// OnApplicationPause or OnApplicationQuit; the client's object forwards them in module order.
// OnUpdate comes every frame from the frame after the client object was created (start-up
// included); the pause and quit notices only once start-up has finished (before that the
// modules have not all read their save). A module that is itself an Engine::Component is added
// to the client's object instead and gets the engine's own hooks (unfiltered).
//
// Exceptions thrown by Init, Ready, Destroy, ToJsonKey or ToJsonValue are caught by the client
// and logged with Name(); start-up goes on. A RowError (client/rows/RowCells.h: a malformed
// table row) thrown by Init is a fault of the game's data instead: start-up stops there.

#include <functional>
#include <optional>
#include <string>

#include "framework/json/JToken.h"

namespace Framework {
class JsonLiteDB;
}

namespace GameClient {

class BaseModule {
 public:
  virtual ~BaseModule() = default;

  // The class name, for log lines ("GameModule").
  virtual std::string Name() const = 0;

  // Reads the module's tables from `db` and its member of the save root `json`, then calls
  // `cb` exactly once (before returning or later). `json` is shared by every module: read it,
  // never change it.
  virtual void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
                    std::function<void()> cb) = 0;
  // Once, after every module called back, in module order.
  virtual void Ready() {}
  // When the client goes away (restart, process end), in module order.
  virtual void Destroy() {}
  // The member name in the save root; empty when the module saves nothing.
  virtual std::string ToJsonKey() const { return {}; }
  // The save object, built anew from the module's state; nullopt when there is nothing to save.
  virtual std::optional<Framework::JObject> ToJsonValue() { return std::nullopt; }

  // Optional hooks forwarded by the client object (plain modules only).
  virtual void OnUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace GameClient
