// The layouts of the console windows (Dear ImGui); every button calls an operation of
// ConsoleWindows.h.

#include <imgui.h>

#include <algorithm>
#include <string>

#include "battle/page/GameManager.h"
#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/rows/ItemData.h"
#include "console/ConsoleWindows.h"
#include "console/DebugConsole.h"
#include "console/GMMenu.h"

namespace Console {

namespace {

// A text field bound to `text` (at most `limit` bytes).
void Field(const char* id, std::string& text, float width, size_t limit = 32) {
  // The zero fill supplies the terminator, because std::string::copy writes none. Copying at most
  // 63 bytes leaves room for it.
  char buffer[64] = {};
  text.copy(buffer, std::min(limit, sizeof buffer - 1));
  ImGui::SetNextItemWidth(width);
  // The size given to InputText counts the terminator, so limit + 1 lets `limit` bytes be typed.
  // It returns true only on an edit; until then a longer text is shown cut but stays whole in
  // `text`.
  if (ImGui::InputText(id, buffer, std::min(limit + 1, sizeof buffer))) text = buffer;
}

void Label(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

// One line of the damage panel: text `size` units high in `color` on a light strip across the
// view (the strip is the label's background, as in a stretched label).
void PanelLabel(const std::string& text, float size, ImVec4 color) {
  const float drawn = ImGui::GetFont()->FontSize * ImGui::GetIO().FontGlobalScale;
  // The window scale multiplies the font's own drawn size, so dividing by that size leaves the
  // wanted height: a font drawn at 20 with Units(size) of 45 gets 2.25. The scale stays set on the
  // window, and each label sets its own.
  ImGui::SetWindowFontScale(drawn > 0 ? Units(size) / drawn : 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  // Added to the draw list before the text, so it lies behind it. The line height is read after
  // the font scale is set and so matches this label.
  ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + width, at.y + ImGui::GetTextLineHeight()),
                                            IM_COL32(236, 232, 222, 255));
  ImGui::PushStyleColor(ImGuiCol_Text, color);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopStyleColor();
}

}  // namespace

void GMWindow::CloseButton() {
  // Closing runs OnWinClose at once, in the middle of the window's drawing. The layouts therefore
  // call this last, after they have finished with the lists that hook may clear.
  if (ImGui::Button("关闭", ImVec2(-1, 0))) gui_.CloseWindow(*this);
}

void GMPlayer::WinFunc() {
  GameClient::Client* client = GameClient::Client::Ins();
  // The rows below read the bag and game modules directly, so before the client has started only
  // the close button is drawn.
  if (!client || !GameClient::Client::IsInited()) return CloseButton();
  GameClient::BagItemInfo* gold = client->Bag->AcquireItemInfo(GameClient::ItemType::Gold);
  Label("金币 " + std::to_string(gold ? gold->Amount : 0));
  // The "w" in the labels stands for ten thousand: 10w is 100000.
  for (auto [text, amount] : {std::pair{"5000", 5000}, {"+10w", 100000}, {"-5000", -5000}, {"-10w", -100000}}) {
    ImGui::SameLine();
    if (ImGui::Button(text)) GMConsole::AddGold(amount);
  }
  if (ImGui::Button("恢复体力")) RestoreStamina();
  if (ImGui::Button("解锁全部英雄")) UnlockAllHeroes();
  if (ImGui::Button("常规通行证满级")) MaxPassLevel();
  if (ImGui::Button("完成全部新手任务，完成视频任务宝箱,时间自调")) FinishNewcomerTasks();
  if (ImGui::Button("玩家等级升10级")) AddPlayerLevels(10);
  if (ImGui::Button("(先点满级！)领取所有通行证奖励")) ClaimAllPassRewards(false);
  if (ImGui::Button("(先点满级！)领取所有通行证普通奖励")) ClaimAllPassRewards(true);
  Label("获得英雄碎片");
  ImGui::SameLine();
  Field("##hero", textHeroID, Units(80));
  ImGui::SameLine();
  if (ImGui::Button("+100")) AddHeroPieces(textHeroID, 100);
  ImGui::SameLine();
  if (ImGui::Button("+1000")) AddHeroPieces(textHeroID, 1000);
  // Shows the chapter after the last completed one: 4 completed reads as 5.
  Label("最大章节" + std::to_string(client->Game->CompletedChapterCount + 1));
  ImGui::SameLine();
  // ImGui hides the part after ## but uses it for the id, which keeps this button apart from the
  // day's +1.
  if (ImGui::Button("+1##chapter")) AddChapter();
  // These rows stay while the battle page exists, even after the battle is over; the skill and day
  // buttons then do nothing.
  if (Game::GameManager* battle = Game::GameManager::Ins()) {
    ImGui::Dummy(ImVec2(0, Units(10)));
    Label("添加技能");
    ImGui::SameLine();
    Field("##skill", textSkillID, Units(80));
    ImGui::SameLine();
    if (ImGui::Button("确认")) AddSkill();
    Label("当前天数" + std::to_string(battle->Flow().CurDay()));
    ImGui::SameLine();
    if (ImGui::Button("-1##day")) AddDay(-1);
    ImGui::SameLine();
    if (ImGui::Button("+1##day")) AddDay(1);
    // The text is rebuilt from minDamage each pass, so the battle holds the value and the window
    // keeps no copy. Clearing the field parses as 0, which turns the fixed damage off.
    std::string damage = std::to_string(battle->Flow().minDamage);
    Label("英雄伤害" + damage);
    ImGui::SameLine();
    Field("##damage", damage, Units(80));
    SetMinDamage(damage);  // every pass, as the field reads now
    ImGui::Checkbox("是否免疫伤害", &battle->Flow().isImmuneDamage);
    ImGui::Dummy(ImVec2(0, Units(10)));
  }
  CloseButton();
}

void GMBag::WinFunc() {
  for (int i = 0; i < static_cast<int>(_classStr.size()); ++i) {
    if (i > 0) ImGui::SameLine();
    // SelectClass rebuilds the item lists in the middle of this loop, but Refresh leaves a filled
    // _classStr alone, so the loop can go on. The lists drawn below are already those of the new
    // tab.
    if (ImGui::RadioButton(_classStr[static_cast<size_t>(i)].c_str(), _itemClass == i)) SelectClass(i);
  }
  ImGui::BeginChild("items", ImVec2(Units(330), Units(180)), true);
  for (int i = 0; i < static_cast<int>(_itemStr.size()); ++i) {
    // Four to a row: items 0 to 3 share the first line and item 4 starts the next.
    if (i % 4 != 0) ImGui::SameLine();
    // ImGui derives ids from labels, so the index keeps two items with the same name apart.
    ImGui::PushID(i);
    if (ImGui::Selectable(_itemStr[static_cast<size_t>(i)].c_str(), _selected == i, 0, ImVec2(Units(70), Units(50)))) _selected = i;
    ImGui::PopID();
  }
  ImGui::EndChild();
  // The index may point past the list, for example when the type has no items, so it is checked
  // before each use.
  if (_selected >= 0 && _selected < static_cast<int>(_items.size()) && _items[static_cast<size_t>(_selected)]->Data) {
    GameClient::BagItemInfo* item = _items[static_cast<size_t>(_selected)];
    Label("【" + std::to_string(item->Data->ID) + "】 " + std::to_string(item->Data->ID));
    Label("数量 " + std::to_string(item->Amount));
    for (auto [text, amount] : {std::pair{"+10", 10}, {"+100", 100}, {"+5000", 5000}, {"-10", -10}, {"-100", -100}}) {
      ImGui::SameLine();
      if (ImGui::Button(text)) AddSelected(amount);
    }
  } else {
    // Keeps some room where the amount buttons would be when nothing is selected.
    ImGui::Dummy(ImVec2(0, Units(60)));
  }
  ImGui::BeginChild("add", ImVec2(0, Units(280)), true);
  for (int i = 0; i < static_cast<int>(_addStr.size()); ++i) {
    if (i % 4 != 0) ImGui::SameLine();
    ImGui::PushID(1000 + i);
    // A successful add runs Refresh, which replaces _addStr during this loop. Indexing and reading
    // the size again each round tolerates that; a range-based loop would be left with dangling
    // iterators.
    if (ImGui::Button(_addStr[static_cast<size_t>(i)].c_str(), ImVec2(Units(73), Units(60)))) AddDefinition(i);
    ImGui::PopID();
  }
  ImGui::EndChild();
  CloseButton();
}

void GMReset::WinFunc() {
  ImGui::Dummy(ImVec2(0, Units(10)));
  if (ImGui::Button("重置数据", ImVec2(-1, 0))) Reset();
  ImGui::Dummy(ImVec2(0, Units(10)));
  CloseButton();
}

void GMBlock::WinFunc() {
  ImGui::TextWrapped("本模块可以查看游戏内每个格子信息，以及格子上对应英雄属性信息等。");
  ImGui::Dummy(ImVec2(0, Units(10)));
  if (Game::GameManager::Ins()) {
    Label("获取指定位置的Block X:");
    ImGui::SameLine();
    Field("##x", posX, Units(40), 3);
    ImGui::SameLine();
    Label(" Y:");
    ImGui::SameLine();
    Field("##y", posY, Units(40), 3);
    ImGui::SameLine();
    // Typing alone changes nothing below: the cell stays the last one fetched, while its
    // description is built anew each pass.
    if (ImGui::Button("获取格子信息")) Fetch();
  }
  // TextWrapped takes a format string, so the text goes in through %s and a percent sign in an
  // object's name is printed as it is.
  ImGui::TextWrapped("%s", Describe().c_str());
  CloseButton();
}

void GMGame::WinFunc() {
  ImGui::TextWrapped("本模块涉及游戏内快速通关等快捷作弊方法。");
  ImGui::Dummy(ImVec2(0, Units(10)));
  Label("增加步数，填负为减少步数：");
  ImGui::SameLine();
  // Two bytes hold 99 at most, or a minus sign and one digit.
  Field("##step", strStep, Units(30), 2);
  ImGui::SameLine();
  if (ImGui::Button("应用")) ApplySteps();
  if (ImGui::Button("无视剩余步数，跳过三消阶段，直接开下波")) SkipStepPhase();
  ImGui::Dummy(ImVec2(0, Units(10)));
  Label("========游戏快进与暂停强制修改区域========");
  ImGui::Checkbox("<-应用修改加速", &applyModifySpeed);
  ImGui::SameLine();
  ImGui::Checkbox("<-取消选技能暂停", &cancelPause);
  ImGui::SameLine();
  Label("修改加速：");
  ImGui::SameLine();
  // A single byte limits the typed speed to one digit.
  Field("##scale", strTimescale, Units(30), 1);
  if (ImGui::Button(("立即修改加速为" + strTimescale + "倍速！").c_str())) ApplyTimeScale();
  // Runs every pass, after the checkboxes, so a changed switch reaches the battle in the same
  // pass. A newly typed speed is sent only once the button above has stored it.
  SyncSpeedOverride();
  Label("========快进与暂停强制修改区域结束========");
  ImGui::Dummy(ImVec2(0, Units(10)));
  if (ImGui::Button("直接通关")) Win();
  CloseButton();
}

void GMHarm::WinFunc() {
  if (!Game::GameManager::Ins()) {
    ImGui::TextWrapped("当前不在游戏界面，请先进入游戏");
    return CloseButton();
  }
  using Style = HarmPanelStyle;
  // On a small screen the view shrinks to the room left, less one row kept for the close button.
  const ImVec2 room = ImGui::GetContentRegionAvail();
  const ImVec2 view(std::min(Units(Style::kViewWidth), room.x),
                    std::min(Units(Style::kViewHeight), room.y - ImGui::GetFrameHeightWithSpacing()));
  ImGui::BeginChild("harm", view, true);
  DebugConsole* console = DebugConsole::Ins();
  ImFont* font = console ? console->PanelFont() : nullptr;
  // Pushed before the lines are drawn because PanelLabel reads the current font's size to work out
  // its scale. Without a panel font the current one is used, and the pop below follows the same
  // condition to keep the font stack balanced.
  if (font) ImGui::PushFont(font);
  for (const HarmPanelLine& line : Lines()) {
    switch (line.kind) {
      case HarmPanelLine::Kind::Day:
        PanelLabel(line.text, Style::kDaySize, ImVec4(1, 0, 0, Style::kAlpha));
        break;
      case HarmPanelLine::Kind::Text:
        PanelLabel(line.text, Style::kTextSize, ImVec4(0, 0, 0, Style::kAlpha));
        break;
      case HarmPanelLine::Kind::Gap:
        ImGui::Dummy(ImVec2(0, Units(Style::kGap)));
        break;
    }
  }
  if (font) ImGui::PopFont();
  ImGui::EndChild();
  CloseButton();
}

}  // namespace Console
