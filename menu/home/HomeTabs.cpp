/*
 * Writes the battle team into cards that already stand in the tab's object tree. Refresh finds
 * each by name, hides it when its slot has no hero, and otherwise sets its texts and picture.
 * Nothing is cached, so a call reads the game module anew; with no client every card found is
 * hidden.
 */
#include "menu/home/HomeTabs.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/rows/HeroData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

void SetText(Engine::GameObject* root, const char* path, const std::string& text) {
  Engine::GameObject* object = root ? root->Find(path) : nullptr;
  if (auto* label = object ? object->GetComponent<UI::Text>() : nullptr) label->text = text;
}

}  // namespace

void HeroView::Awake() { Refresh(); }

void HeroView::Refresh() {
  Engine::GameObject* root = gameObject();
  SetText(root, "Header/TxtTitle", T("UI_MAIN_HERO_BATTLE_TEAM"));
  Client* client = Client::Ins();
  GameModule* game = client ? client->Game : nullptr;
  for (int slot = 0; slot < 4; ++slot) {
    Engine::GameObject* card = root->Find("Hero" + std::to_string(slot));
    if (!card) continue;
    auto it = game ? game->BattleHeroData.find(slot) : decltype(game->BattleHeroData)::iterator{};
    const HeroData* hero = game && it != game->BattleHeroData.end() ? it->second : nullptr;
    card->SetActive(hero != nullptr);
    if (!hero) continue;
    HeroInfo* info = game->GetHeroInfo(hero->ID);
    const int level = info ? info->Level() : 1;
    SetText(card, "TxtName", T("UI_HERO_NAME_" + std::to_string(hero->ID)));
    SetText(card, "TxtLevel", T("UI_MAIN_HERO_LEVEL", level));
    if (Engine::GameObject* picture = card->Find("ImgHero")) {
      // Two levels share a picture, from 1 up to 7: level 1 or 2 gives 1, level 3 gives (3 + 1) /
      // 2 = 2, and level 13 or more stays at 7.
      const int rank = std::clamp((level + 1) / 2, 1, 7);
      picture->GetComponent<UI::Image>()->SetSprite("Atlas/Hero/" + std::to_string(hero->ID) + "_" + std::to_string(rank));
    }
  }
}

}  // namespace GameClient
