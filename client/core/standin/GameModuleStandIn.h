#pragma once
// STAND-IN until client/modules/GameModule.h exists (then this file is not included and is
// deleted). Keeps "ModGame" as read, and offers what the client core calls.

#include <optional>

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class GameModule final : public ModuleShell {
 public:
  GameModule() : ModuleShell("ModGame") {}
  std::string Name() const override { return "GameModule"; }
  void Init(Framework::JsonLiteDB&, const Framework::JObject& json,
            std::function<void()> cb) override {
    KeepSave(json);
    if (Kept()["GameData"].IsObject()) SaveGameData = Kept()["GameData"].AsObject();
    if (cb) cb();
  }
  void CheckTomorrow() {}
  void SetGameDuration() {}

  std::optional<Framework::JObject> SaveGameData;
  int CurSelectChapterID = 0;
  int PlayNum = 0;
  int LevelPlayNumInter = 0;
  bool IsNoADS = false;
  int VibrationDuration = 50;
  int VibrationAmplitude = 100;

  inline static ClientEvent EventOnTomorrow;
  inline static ClientEvent EventOnMainBoardTommorrow;
  inline static ClientEvent EventOnOutGame;
  inline static ClientEvent EventOnUpdateMaxChapter;
  inline static ClientEvent EventOnRefreshStamina;
};

}  // namespace GameClient
