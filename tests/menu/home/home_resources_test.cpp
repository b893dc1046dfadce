// Every text key the home screens and their popups show is in all three languages, and every
// picture they name is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ui/rewards/RewardItem.h"
#include "framework/json/JToken.h"
#include "tests/client/data/GameDataFiles.h"

namespace GameClient {
namespace {

// These tests look at resource files on disk and start no app. HomeKeys is a hand-kept list that
// the language test looks up in each ScriptText.json, while the picture test builds its own list
// of sprite paths and checks that a file exists for each. A text or picture added to a home screen
// is therefore covered only once it is named here. The loops use EXPECT, so one run reports every
// missing entry instead of stopping at the first.
std::vector<std::string> HomeKeys() {
  std::vector<std::string> keys = {
      "UI_MAIN_TAB_SHOP", "UI_MAIN_TAB_BATTLE", "UI_MAIN_TAB_HERO", "UI_MAIN_BATTLE_BTN_START",
      "UI_MAIN_BATTLE_BTN_START_TIP", "UI_MAIN_BATTLE_NO_STAMINA", "UI_MAIN_EXTRA_REWARD",
      "UI_MAIN_EXTRA_REWARD_ON", "UI_MAIN_GOAL_DAY", "UI_MAIN_GOAL_TIP",
      "UI_MAIN_HERO_BATTLE_TEAM", "UI_MAIN_STAMINA_RESTORE_TIP", "UI_CHAPTER_MAXRECORD_TXT",
      "UI_SHOP_BALANCE_STAMINA", "UI_SHOP_BALANCE_GOLD", "UI_SHOP_BALANCE_DIAMOND", "UI_SHOP_NOTHING_TODAY",
      "UI_RESUME_BATTLE_TITLE", "UI_RESUME_BATTLE_BODY", "UI_RESUME_BATTLE_YES", "UI_RESUME_BATTLE_NO",
      "UI_REWARD_GET_TITLE", "UI_REWARD_GET_CONTINUE", "SHOP_UI_GOLD", "SHOP_UI_DIAMOND",
      "COMMON_UI_KEYBRONZE", "COMMON_UI_KEYGOLDEN", "COMMON_UI_KEYDIAMOND", "COMMON_UI_STAMINA",
      "UI_LEVELUP_TITLE", "UI_LEVELUP_BODY", "OUTGAME_UI_GETOUTGAME", "OUTGAME_UI_FASTGETOUTGAME",
      "OUTGAME_UI_GETSIX", "OUTGAME_UI_OUTGAMELEVEL", "OUTGAME_UI_HOUR", "OUTGAME_UI_TIME", "OUTGAME_UI_FULL",
      "OUTGAME_UI_EMPTY", "OUTGAME_UI_BTN_FAST", "OUTGAME_UI_BTN_GET", "OUTGAME_UI_BTN_VIDEO",
      "OUTGAME_UI_BTN_PAID", "UI_OPTION_TITLE", "UI_OPTION_MUSIC", "UI_OPTION_SOUND", "UI_OPTION_ON",
      "UI_OPTION_OFF", "UI_OPTION_LANGUAGE", "UI_OPTION_PRIVACY", "UI_OPTION_TERMS", "UI_OPTION_DELETE",
      "UI_OPTION_DELETE_TITLE", "UI_OPTION_DELETE_BODY", "UI_OPTION_DELETE_YES", "UI_COMMON_CANCEL"};
  // Both ends count: UI_CHAPTER_TITLE_1 to UI_CHAPTER_TITLE_20. The picture test repeats the bound
  // 20 for the chapter art, so a new chapter means changing both loops.
  for (int chapter = 1; chapter <= 20; ++chapter) keys.push_back("UI_CHAPTER_TITLE_" + std::to_string(chapter));
  for (int hero = 200001; hero <= 200004; ++hero) keys.push_back("UI_HERO_NAME_" + std::to_string(hero));
  return keys;
}

TEST(HomeResourcesTest, EveryLanguageHoldsEveryKeyTheHomeScreensShow) {
  // The language code doubles as the folder name: "zht" reads zht/ScriptText.json.
  for (const char* lang : {"en", "zh", "zht"}) {
    const Framework::JToken table =
        Framework::JToken::Parse(Testing::ReadText(Testing::SourceResource(std::string(lang) + "/ScriptText.json")));
    for (const std::string& key : HomeKeys()) {
      // A key that is present with an empty text fails as well.
      EXPECT_FALSE(table[key].AsString().empty()) << lang << " lacks " << key;
    }
  }
}

// Counted English texts say "1 battle" and "2 battles" through the plural rule, never "battle(s)".
TEST(HomeResourcesTest, CountedTextsNameTheirCountThroughThePluralRule) {
  const std::string table = Testing::ReadText(Testing::SourceResource("en/ScriptText.json"));
  // The search runs over the raw file, so a "(s)" in any entry fails, also in texts the home
  // screens never show.
  EXPECT_EQ(table.find("(s)"), std::string::npos);
}

TEST(HomeResourcesTest, EveryPictureTheHomeScreensNameIsDrawn) {
  std::vector<std::string> sprites;
  for (int chapter = 1; chapter <= 20; ++chapter) sprites.push_back("Atlas/Chapter/Main_" + std::to_string(chapter));
  for (const char* name : {"TabShop", "TabBattle", "TabHero", "BoxClose", "BoxOpen", "Check", "ArrowLeft",
                           "ArrowRight", "Video", "Gear", "Afk"}) {
    sprites.push_back(std::string("Atlas/Home/") + name);
  }
  // The paths come from RewardItem itself, so this follows its mapping from type to icon. Each
  // number must be a RewardType value, as the cast checks nothing.
  for (int type : {1, 2, 3, 4, 5, 10, 11, 31, 32, 33, 34, 40, 41, 50}) {
    sprites.push_back(RewardItem::IconSprite(Reward(static_cast<RewardType>(type), 1)));
  }
  sprites.push_back("Atlas/RewardIcon/Puzzle");
  sprites.push_back("Atlas/RewardIcon/Glow");
  for (const std::string& sprite : sprites) {
    // Sprite names carry no extension: "Atlas/Home/Gear" is looked up as Atlas/Home/Gear.svg.
    EXPECT_TRUE(std::filesystem::exists(Testing::SourceResource(sprite + ".svg"))) << sprite;
  }
}

TEST(HomeResourcesTest, APieceRewardWithoutAHeroFallsBackToThePieceIcon) {
  const Reward plain(RewardType::HeroPuzzle, 3);  // not a hero reward: no hero to show
  EXPECT_EQ(RewardItem::HeroIdOf(plain), 0);
  EXPECT_EQ(RewardItem::IconSprite(plain), "Atlas/RewardIcon/Puzzle");
  // Same type and count as the plain reward, so the hero id alone turns the icon into the hero's
  // own picture.
  const RewardHero hero(RewardType::HeroPuzzle, 3, 200002);
  EXPECT_EQ(RewardItem::IconSprite(hero), "Atlas/Hero/200002_1");
}

}  // namespace
}  // namespace GameClient
