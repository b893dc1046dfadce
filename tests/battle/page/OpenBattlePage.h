#pragma once
// Opens the battle page on the menu stack as the home page's start and resume buttons do once
// they have spent the stamina and picked the chapter. The lower layers' tests boot to an empty
// home page (the real one is the menu layer's); the page itself resumes a saved battle.

#include "battle/page/GameBoard.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"

namespace Game::Testing {

inline bool OpenBattlePage() {
  GameClient::Client* client = GameClient::Client::Ins();
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  if (!client || !client->Game || !menu) return false;
  if (!client->Game->GetChapterData(client->Game->CurSelectChapterID)) {
    client->Game->CurSelectChapterID = client->Game->CurMaxChapterID();
  }
  return menu->Cover({GameBoard::kTemplate}) != nullptr;
}

}  // namespace Game::Testing
