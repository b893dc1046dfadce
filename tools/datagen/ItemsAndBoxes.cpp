// The Item table (one item per currency kind) and the RewardBox table (one box per box type).
//
// Balance rules
// - A new player owns enough gold for the first level-ups (100 + 250) and enough diamonds
//   for one revive; keys come only from goals and boxes.
// - Box contents grow with the box's grade: normal < silver < gold, and each "advanced"
//   box (bought) holds about twice its plain box.
#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

struct Item {
  int id;
  int itemType;
  int initAmount;
  int maxAmount;  // 0: no limit
  Text name;
};

std::vector<Item> Items() {
  return {
      {1, 1, 500, 0, {"", "Gold", "金币", "金幣"}},
      {2, 2, 60, 0, {"", "Diamond", "钻石", "鑽石"}},
      {3, 3, 0, 99, {"", "Bronze Key", "青铜钥匙", "青銅鑰匙"}},
      {4, 4, 0, 99, {"", "Gold Key", "黄金钥匙", "黃金鑰匙"}},
      {5, 5, 0, 99, {"", "Master Key", "大师钥匙", "大師鑰匙"}},
  };
}

struct Box {
  int type;
  const char* typeName;
  std::string rewards;  // reward type # amount, joined by "|"
  Text title;
};

// Reward types: 1 gold, 2 diamonds, 3-5 keys, 10 stamina, 11 experience, 31 a random
// Common or UnCommon hero, 32 Common, 33 UnCommon, 34 Rare.
std::vector<Box> Boxes() {
  return {
      {1, "Task", "1#300|2#20|32#5", {"", "Task Chest", "任务宝箱", "任務寶箱"}},
      {2, "ADS", "1#200|10#5|32#3", {"", "Gift Chest", "礼物宝箱", "禮物寶箱"}},
      {3, "GameWin", "1#300|2#10|31#5", {"", "Victory Chest", "胜利宝箱", "勝利寶箱"}},
      {4, "CommonNormal", "1#500|32#10", {"", "Wooden Chest", "木制宝箱", "木製寶箱"}},
      {5, "CommonNormalAdvanced", "1#1000|2#30|32#20",
       {"", "Large Wooden Chest", "大木制宝箱", "大木製寶箱"}},
      {6, "CommonSilver", "1#1500|32#15|33#3", {"", "Silver Chest", "白银宝箱", "白銀寶箱"}},
      {7, "CommonSilverAdvanced", "1#3000|2#50|32#30|33#6",
       {"", "Large Silver Chest", "大白银宝箱", "大白銀寶箱"}},
      {8, "CommonGold", "1#3000|33#10|34#1", {"", "Golden Chest", "黄金宝箱", "黃金寶箱"}},
      {9, "CommonGoldAdvanced", "1#6000|2#100|33#20|34#3",
       {"", "Large Golden Chest", "大黄金宝箱", "大黃金寶箱"}},
      {10, "ShopSmall", "1#1000|32#10", {"", "Small Hero Chest", "小英雄宝箱", "小英雄寶箱"}},
      {11, "ShopMiddle", "1#3000|32#20|33#5",
       {"", "Hero Chest", "英雄宝箱", "英雄寶箱"}},
      {12, "ShopBig", "1#8000|33#15|34#2", {"", "Grand Hero Chest", "豪华英雄宝箱",
                                            "豪華英雄寶箱"}},
      {13, "CommonPassSpecific", "2#30|31#10|3#1",
       {"", "Pass Chest", "通行证宝箱", "通行證寶箱"}},
  };
}

}  // namespace

Table BuildItems(Texts& texts) {
  Table table{"Item", {"ID", "Name", "ItemType", "InitAmount", "MaxAmount", "ItemCost"}, {}};
  for (const Item& item : Items()) {
    const std::string key = "ITEM_NAME_" + std::to_string(item.id);
    table.AddRow({static_cast<long long>(item.id), key, static_cast<long long>(item.itemType),
                  static_cast<long long>(item.initAmount),
                  static_cast<long long>(item.maxAmount), 0LL});
    texts.Add(key, item.name.en, item.name.zh, item.name.zht);
  }
  return table;
}

Table BuildRewardBoxes(Texts& texts) {
  // Box ids equal their type, so a "50#id" reward of another table reads as its box type.
  Table table{"RewardBox", {"ID", "Type", "Reward"}, {}};
  for (const Box& box : Boxes()) {
    table.AddRow({static_cast<long long>(box.type), static_cast<long long>(box.type),
                  box.rewards});
    texts.Add(std::string("BOX_TITLE_") + box.typeName, box.title.en, box.title.zh,
              box.title.zht);
  }
  return table;
}

}  // namespace DataGen
