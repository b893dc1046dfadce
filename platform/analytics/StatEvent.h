/*
 * Keeps the event catalogue in one macro list, from which the constants, their definitions and the
 * vector returned by All are generated, so the three cannot drift apart. A sender calls Trigger on
 * a constant. Loose arguments are wrapped as JSON tokens and paired up by Param, while a ready
 * object skips that step. Both ways meet in SendObject, which looks up the current client's
 * analytics service at the moment of the call, so no event keeps a pointer to it. A new event
 * needs one new X line, and its position there decides its place in All.
 */
#pragma once
// The catalogue of analytics events: one constant per event, named like the event (names that
// start with a number put it after the first word, "-" becomes "_"; AdIsPlay is a second
// constant for "Ad_Is_Play"). Every event goes through the client's analytics service, with the
// empty platform text.
//
//   StatEvent::Level_Success.Trigger("level_success_id", 3);
//   StatEvent::Ad_Reward_Any_Finish.Trigger();
//   StatEvent::Hero_Unclock.Trigger(parameters);            // a ready object, or nullopt
//
// Parameters given as a list alternate keys and values. An odd list logs "Param should be
// pair!" and drops the last element; a repeated key logs and the event is not sent. Nothing
// here throws into the sender.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

// X(member, event name), in catalogue order.
#define GAME_STAT_EVENTS(X) \
  X(Level_Start_soeasy, "Level_Start_soeasy") \
  X(Level_Success_soeasy, "Level_Success_soeasy") \
  X(Level_Start_easy, "Level_Start_easy") \
  X(Level_Success_easy, "Level_Success_easy") \
  X(Level_Start_medium, "Level_Start_medium") \
  X(Level_Success_medium, "Level_Success_medium") \
  X(Level_Start_hard, "Level_Start_hard") \
  X(Level_Success_hard, "Level_Success_hard") \
  X(Level_Start_veryhard, "Level_Start_veryhard") \
  X(Level_Success_veryhard, "Level_Success_veryhard") \
  X(ActivityLevel_Start, "ActivityLevel_Start") \
  X(ActivityLevel_Success, "ActivityLevel_Success") \
  X(Level_Start_new, "Level_Start_new") \
  X(Level_Success_new, "Level_Success_new") \
  X(Level_Start_one, "Level_Start_one") \
  X(Level_Success_one, "Level_Success_one") \
  X(Buy_Seek_Rune, "Buy_Seek_Rune") \
  X(Buy_Magnet_Rune, "Buy_Magnet_Rune") \
  X(Use_Back_Rune, "Use_Back_Rune") \
  X(Use_Regain_Rune, "Use_Regain_Rune") \
  X(Use_Restart_Rune, "Use_Restart_Rune") \
  X(Ad_Is_Play, "Ad_Is_Play") \
  X(AdIsPlay, "Ad_Is_Play") \
  X(Ad_Is_LevelEnd_Play, "Ad_Is_LevelEnd_Play") \
  X(Ad_Is_LevelStart_Play, "Ad_Is_LevelStart_Play") \
  X(Ad_Is_PageStill_Play, "Ad_Is_PageStill_Play") \
  X(Ad_Reward_Any_Click, "Ad_Reward_Any_Click") \
  X(Ad_Reward_Any_Finish, "Ad_Reward_Any_Finish") \
  X(Ad_Reward_GetCoin_Click, "Ad_Reward_GetCoin_Click") \
  X(Ad_Reward_GetCoin_Finish, "Ad_Reward_GetCoin_Finish") \
  X(Ad_Reward_GetDiamonds_Click, "Ad_Reward_GetDiamonds_Click") \
  X(Ad_Reward_GetDiamonds_Finish, "Ad_Reward_GetDiamonds_Finish") \
  X(Ad_Reward_TripleReward_Click, "Ad_Reward_TripleReward_Click") \
  X(Ad_Reward_TripleReward_Finish, "Ad_Reward_TripleReward_Finish") \
  X(Ad_Is_Win_Play, "Ad_Is_Win_Play") \
  X(Rate_Game_Good, "Rate_Game_Good") \
  X(Rate_Game_Bad, "Rate_Game_Bad") \
  X(Diamonds_300_Buy_Click, "300_Diamonds_Buy_Click") \
  X(Diamonds_300_Buy_Finish, "300_Diamonds_Buy_Finish") \
  X(Diamonds_400_Buy_Click, "400_Diamonds_Buy_Click") \
  X(Diamonds_400_Buy_Finish, "400_Diamonds_Buy_Finish") \
  X(Diamonds_1000_Buy_Click, "1000_Diamonds_Buy_Click") \
  X(Diamonds_1000_Buy_Finish, "1000_Diamonds_Buy_Finish") \
  X(Diamonds_2200_Buy_Click, "2200_Diamonds_Buy_Click") \
  X(Diamonds_2200_Buy_Finish, "2200_Diamonds_Buy_Finish") \
  X(Diamonds_7200_Buy_Click, "7200_Diamonds_Buy_Click") \
  X(Diamonds_7200_Buy_Finish, "7200_Diamonds_Buy_Finish") \
  X(Coins_1000_Buy_Click, "1000_Coins_Buy_Click") \
  X(Coins_1000_Buy_Finish, "1000_Coins_Buy_Finish") \
  X(Coins_2800_Buy_Click, "2800_Coins_Buy_Click") \
  X(Coins_2800_Buy_Finish, "2800_Coins_Buy_Finish") \
  X(Coins_6800_Buy_Click, "6800_Coins_Buy_Click") \
  X(Coins_6800_Buy_Finish, "6800_Coins_Buy_Finish") \
  X(Coins_15000_Buy_Click, "15000_Coins_Buy_Click") \
  X(Coins_15000_Buy_Finish, "15000_Coins_Buy_Finish") \
  X(Coins_48000_Buy_Click, "48000_Coins_Buy_Click") \
  X(Coins_48000_Buy_Finish, "48000_Coins_Buy_Finish") \
  X(VIP_Week_Buy_Click, "VIP_Week_Buy_Click") \
  X(VIP_Week_Buy_Finish, "VIP_Week_Buy_Finish") \
  X(Super_Gift_Buy_Click, "Super_Gift_Buy_Click") \
  X(Super_Gift_Buy_Finish, "Super_Gift_Buy_Finish") \
  X(Special_Gift_Buy_Click, "Special_Gift_Buy_Click") \
  X(Special_Gift_Buy_Finish, "Special_Gift_Buy_Finish") \
  X(Level_Start, "Level_Start") \
  X(Level_Success, "Level_Success") \
  X(Level_Undone, "Level_Undone") \
  X(Level_Failed, "Level_Failed") \
  X(Chapter_1_Unclock, "Chapter_1_Unclock") \
  X(Chapter_2_Unclock, "Chapter_2_Unclock") \
  X(Chapter_3_Unclock, "Chapter_3_Unclock") \
  X(Chapter_4_Unclock, "Chapter_4_Unclock") \
  X(Chapter_5_Unclock, "Chapter_5_Unclock") \
  X(Chapter_6_Unclock, "Chapter_6_Unclock") \
  X(Chapter_7_Unclock, "Chapter_7_Unclock") \
  X(Chapter_8_Unclock, "Chapter_8_Unclock") \
  X(Chapter_9_Unclock, "Chapter_9_Unclock") \
  X(Chapter_10_Unclock, "Chapter_10_Unclock") \
  X(Chapter_Box_1_10_Unclock, "Chapter_Box_1-10_Unclock") \
  X(Chapter_Box_1_20_Unclock, "Chapter_Box_1-20_Unclock") \
  X(Chapter_Box_2_10_Unclock, "Chapter_Box_2-10_Unclock") \
  X(Chapter_Box_2_20_Unclock, "Chapter_Box_2-20_Unclock") \
  X(Chapter_Box_2_30_Unclock, "Chapter_Box_2-30_Unclock") \
  X(Chapter_Box_3_10_Unclock, "Chapter_Box_3-10_Unclock") \
  X(Chapter_Box_3_20_Unclock, "Chapter_Box_3-20_Unclock") \
  X(Chapter_Box_3_30_Unclock, "Chapter_Box_3-30_Unclock") \
  X(Chapter_Box_4_10_Unclock, "Chapter_Box_4-10_Unclock") \
  X(Chapter_Box_4_20_Unclock, "Chapter_Box_4-20_Unclock") \
  X(Chapter_Box_4_30_Unclock, "Chapter_Box_4-30_Unclock") \
  X(Chapter_Box_5_10_Unclock, "Chapter_Box_5-10_Unclock") \
  X(Chapter_Box_5_20_Unclock, "Chapter_Box_5-20_Unclock") \
  X(Chapter_Box_5_30_Unclock, "Chapter_Box_5-30_Unclock") \
  X(Hero_Unclock, "Hero_Unclock") \
  X(Hero_1, "Hero_1") \
  X(Hero_1_Success, "Hero_1_Success") \
  X(Hero_1_Failed, "Hero_1_Failed") \
  X(Hero_2, "Hero_2") \
  X(Hero_2_Success, "Hero_2_Success") \
  X(Hero_2_Failed, "Hero_2_Failed") \
  X(Hero_3, "Hero_3") \
  X(Hero_3_Success, "Hero_3_Success") \
  X(Hero_3_Failed, "Hero_3_Failed") \
  X(Hero_4, "Hero_4") \
  X(Hero_4_Success, "Hero_4_Success") \
  X(Hero_4_Failed, "Hero_4_Failed") \
  X(Hero_5, "Hero_5") \
  X(Hero_5_Success, "Hero_5_Success") \
  X(Hero_5_Failed, "Hero_5_Failed") \
  X(Hero_6, "Hero_6") \
  X(Hero_6_Success, "Hero_6_Success") \
  X(Hero_6_Failed, "Hero_6_Failed") \
  X(Ad_Reward_Power_Click, "Ad_Reward_Power_Click") \
  X(Ad_Reward_Power_Finish, "Ad_Reward_Power_Finish") \
  X(Ad_Reward_Skill_Refresh_Click, "Ad_Reward_Skill_Refresh_Click") \
  X(Ad_Reward_Skill_Refresh_Finish, "Ad_Reward_Skill_Refresh_Finish") \
  X(Ad_Reward_Rewards_Click, "Ad_Reward_Rewards_Click") \
  X(Ad_Reward_Rewards_Finish, "Ad_Reward_Rewards_Finish") \
  X(Ad_Reward_Rewards_Refresh_Click, "Ad_Reward_Rewards_Refresh_Click") \
  X(Ad_Reward_Rewards_Refresh_Finish, "Ad_Reward_Rewards_Refresh_Finish") \
  X(Ad_Reward_Diamond_Click, "Ad_Reward_Diamond_Click") \
  X(Ad_Reward_Diamond_Finish, "Ad_Reward_Diamond_Finish") \
  X(Ad_Reward_Coins_Click, "Ad_Reward_Coins_Click") \
  X(Ad_Reward_Coins_Finish, "Ad_Reward_Coins_Finish") \
  X(Ad_Reward_Relive_Click, "Ad_Reward_Relive_Click") \
  X(Ad_Reward_Relive_Finish, "Ad_Reward_Relive_Finish") \
  X(Ad_Reward_Victory_Box_Click, "Ad_Reward_Victory_Box_Click") \
  X(Ad_Reward_Victory_Box_Finish, "Ad_Reward_Victory_Box_Finish") \
  X(Ad_Reward_Task_Refresh_Click, "Ad_Reward_Task_Refresh_Click") \
  X(Ad_Reward_Task_Refresh_Finish, "Ad_Reward_Task_Refresh_Finish") \
  X(Firebase_Remote_GetSuccess, "Firebase_Remote_GetSuccess") \
  X(Firebase_Remote_Fail, "Firebase_Remote_Fail") \
  X(Starter_Pack_Buy_Click, "Starter_Pack_Buy_Click") \
  X(Starter_Pack_Buy_Finish, "Starter_Pack_Buy_Finish") \
  X(Growth_Pack_1_Buy_Click, "Growth_Pack_1_Buy_Click") \
  X(Growth_Pack_1_Buy_Finish, "Growth_Pack_1_Buy_Finish") \
  X(Power_Pack_1_Buy_Click, "Power_Pack_1_Buy_Click") \
  X(Power_Pack_1_Buy_Finish, "Power_Pack_1_Buy_Finish") \
  X(Power_Pack_2_Buy_Click, "Power_Pack_2_Buy_Click") \
  X(Power_Pack_2_Buy_Finish, "Power_Pack_2_Buy_Finish") \
  X(Chapter_Pack_1_Buy_Click, "Chapter_Pack_1_Buy_Click") \
  X(Chapter_Pack_1_Buy_Finish, "Chapter_Pack_1_Buy_Finish") \
  X(Chapter_Pack_2_Buy_Click, "Chapter_Pack_2_Buy_Click") \
  X(Chapter_Pack_2_Buy_Finish, "Chapter_Pack_2_Buy_Finish") \
  X(Chapter_Pack_3_Buy_Click, "Chapter_Pack_3_Buy_Click") \
  X(Chapter_Pack_3_Buy_Finish, "Chapter_Pack_3_Buy_Finish") \
  X(Chapter_Pack_4_Buy_Click, "Chapter_Pack_4_Buy_Click") \
  X(Chapter_Pack_4_Buy_Finish, "Chapter_Pack_4_Buy_Finish") \
  X(Chapter_Pack_5_Buy_Click, "Chapter_Pack_5_Buy_Click") \
  X(Chapter_Pack_5_Buy_Finish, "Chapter_Pack_5_Buy_Finish") \
  X(Chapter_Pack_6_Buy_Click, "Chapter_Pack_6_Buy_Click") \
  X(Chapter_Pack_6_Buy_Finish, "Chapter_Pack_6_Buy_Finish") \
  X(Chapter_Pack_7_Buy_Click, "Chapter_Pack_7_Buy_Click") \
  X(Chapter_Pack_7_Buy_Finish, "Chapter_Pack_7_Buy_Finish") \
  X(Chapter_Pack_8_Buy_Click, "Chapter_Pack_8_Buy_Click") \
  X(Chapter_Pack_8_Buy_Finish, "Chapter_Pack_8_Buy_Finish") \
  X(Chapter_Pack_9_Buy_Click, "Chapter_Pack_9_Buy_Click") \
  X(Chapter_Pack_9_Buy_Finish, "Chapter_Pack_9_Buy_Finish") \
  X(Chapter_Pack_10_Buy_Click, "Chapter_Pack_10_Buy_Click") \
  X(Chapter_Pack_10_Buy_Finish, "Chapter_Pack_10_Buy_Finish") \
  X(Chapter_Pack_11_Buy_Click, "Chapter_Pack_11_Buy_Click") \
  X(Chapter_Pack_11_Buy_Finish, "Chapter_Pack_11_Buy_Finish") \
  X(Chapter_Pack_12_Buy_Click, "Chapter_Pack_12_Buy_Click") \
  X(Chapter_Pack_12_Buy_Finish, "Chapter_Pack_12_Buy_Finish") \
  X(Chapter_Pack_13_Buy_Click, "Chapter_Pack_13_Buy_Click") \
  X(Chapter_Pack_13_Buy_Finish, "Chapter_Pack_13_Buy_Finish") \
  X(Chapter_Pack_14_Buy_Click, "Chapter_Pack_14_Buy_Click") \
  X(Chapter_Pack_14_Buy_Finish, "Chapter_Pack_14_Buy_Finish") \
  X(Chapter_Pack_15_Buy_Click, "Chapter_Pack_15_Buy_Click") \
  X(Chapter_Pack_15_Buy_Finish, "Chapter_Pack_15_Buy_Finish") \
  X(Chapter_Pack_16_Buy_Click, "Chapter_Pack_16_Buy_Click") \
  X(Chapter_Pack_16_Buy_Finish, "Chapter_Pack_16_Buy_Finish") \
  X(Chapter_Pack_17_Buy_Click, "Chapter_Pack_17_Buy_Click") \
  X(Chapter_Pack_17_Buy_Finish, "Chapter_Pack_17_Buy_Finish") \
  X(Chapter_Pack_18_Buy_Click, "Chapter_Pack_18_Buy_Click") \
  X(Chapter_Pack_18_Buy_Finish, "Chapter_Pack_18_Buy_Finish") \
  X(Chapter_Pack_19_Buy_Click, "Chapter_Pack_19_Buy_Click") \
  X(Chapter_Pack_19_Buy_Finish, "Chapter_Pack_19_Buy_Finish") \
  X(Chapter_Pack_20_Buy_Click, "Chapter_Pack_20_Buy_Click") \
  X(Chapter_Pack_20_Buy_Finish, "Chapter_Pack_20_Buy_Finish") \
  X(Gold_Pass_1_Buy_Click, "Gold_Pass_1_Buy_Click") \
  X(Gold_Pass_1_Buy_Finish, "Gold_Pass_1_Buy_Finish") \
  X(Gold_Pass_2_Buy_Click, "Gold_Pass_2_Buy_Click") \
  X(Gold_Pass_2_Buy_Finish, "Gold_Pass_2_Buy_Finish") \
  X(Double_Diamond_Pack_1_Buy_Click, "Double_Diamond_Pack_1_Buy_Click") \
  X(Double_Diamond_Pack_1_Buy_Finish, "Double_Diamond_Pack_1_Buy_Finish") \
  X(Double_Diamond_Pack_2_Buy_Click, "Double_Diamond_Pack_2_Buy_Click") \
  X(Double_Diamond_Pack_2_Buy_Finish, "Double_Diamond_Pack_2_Buy_Finish") \
  X(Double_Diamond_Pack_3_Buy_Click, "Double_Diamond_Pack_3_Buy_Click") \
  X(Double_Diamond_Pack_3_Buy_Finish, "Double_Diamond_Pack_3_Buy_Finish") \
  X(Double_Diamond_Pack_4_Buy_Click, "Double_Diamond_Pack_4_Buy_Click") \
  X(Double_Diamond_Pack_4_Buy_Finish, "Double_Diamond_Pack_4_Buy_Finish") \
  X(Double_Diamond_Pack_5_Buy_Click, "Double_Diamond_Pack_5_Buy_Click") \
  X(Double_Diamond_Pack_5_Buy_Finish, "Double_Diamond_Pack_5_Buy_Finish") \
  X(Double_Diamond_Pack_6_Buy_Click, "Double_Diamond_Pack_6_Buy_Click") \
  X(Double_Diamond_Pack_6_Buy_Finish, "Double_Diamond_Pack_6_Buy_Finish") \
  X(Double_Diamond_Pack_7_Buy_Click, "Double_Diamond_Pack_7_Buy_Click") \
  X(Double_Diamond_Pack_7_Buy_Finish, "Double_Diamond_Pack_7_Buy_Finish") \
  X(Double_Diamond_Pack_8_Buy_Click, "Double_Diamond_Pack_8_Buy_Click") \
  X(Double_Diamond_Pack_8_Buy_Finish, "Double_Diamond_Pack_8_Buy_Finish") \
  X(Diamond_Pack_1_Buy_Click, "Diamond_Pack_1_Buy_Click") \
  X(Diamond_Pack_1_Buy_Finish, "Diamond_Pack_1_Buy_Finish") \
  X(Diamond_Pack_2_Buy_Click, "Diamond_Pack_2_Buy_Click") \
  X(Diamond_Pack_2_Buy_Finish, "Diamond_Pack_2_Buy_Finish") \
  X(Diamond_Pack_3_Buy_Click, "Diamond_Pack_3_Buy_Click") \
  X(Diamond_Pack_3_Buy_Finish, "Diamond_Pack_3_Buy_Finish") \
  X(Diamond_Pack_4_Buy_Click, "Diamond_Pack_4_Buy_Click") \
  X(Diamond_Pack_4_Buy_Finish, "Diamond_Pack_4_Buy_Finish") \
  X(Diamond_Pack_5_Buy_Click, "Diamond_Pack_5_Buy_Click") \
  X(Diamond_Pack_5_Buy_Finish, "Diamond_Pack_5_Buy_Finish") \
  X(Diamond_Pack_6_Buy_Click, "Diamond_Pack_6_Buy_Click") \
  X(Diamond_Pack_6_Buy_Finish, "Diamond_Pack_6_Buy_Finish") \
  X(Diamond_Pack_7_Buy_Click, "Diamond_Pack_7_Buy_Click") \
  X(Diamond_Pack_7_Buy_Finish, "Diamond_Pack_7_Buy_Finish") \
  X(Diamond_Pack_8_Buy_Click, "Diamond_Pack_8_Buy_Click") \
  X(Diamond_Pack_8_Buy_Finish, "Diamond_Pack_8_Buy_Finish") \
  X(Growth_Small_Fund_Click, "Growth_Small_Fund_Click") \
  X(Growth_Small_Fund_Finish, "Growth_Small_Fund_Finish") \
  X(Growth_Fund_Click, "Growth_Fund_Click") \
  X(Growth_Fund_Finish, "Growth_Fund_Finish")

// An event is little more than its name: it holds no parameters and no sending state, so one
// constant can be triggered any number of times. The member name and the sent name differ where
// C++ does not allow the sent one as an identifier: Diamonds_300_Buy_Click sends
// "300_Diamonds_Buy_Click", and Chapter_Box_1_10_Unclock sends "Chapter_Box_1-10_Unclock". The
// constants are constructed during static initialisation of StatEvent.cpp, so static initialisers
// in other source files must not rely on their names being ready.
class StatEvent {
 public:
  // Explicit, so that a plain text is not silently turned into an event where a StatEvent is
  // expected. The text is taken by value and moved into the member, which spares a second copy. An
  // event built directly with this constructor can be triggered like the others, but All does not
  // list it, because that vector comes from the macro list alone.
  explicit StatEvent(std::string id) : _id(std::move(id)) {}

  // Alternating keys (texts) and values.
  template <typename First, typename... Rest>
    requires(!std::is_same_v<std::remove_cvref_t<First>, Framework::JObject> &&
             !std::is_same_v<std::remove_cvref_t<First>, std::optional<Framework::JObject>>)
  void Trigger(First&& first, Rest&&... rest) const {
    // The braces keep the arguments in order, which matters because Param tells keys from values
    // by position: ("level_success_id", 3) becomes two tokens and then an object with one member.
    // The constraint above leaves objects and optional objects to the other overloads; without it,
    // a non-const JObject would match this template better and be wrapped as a single token. A
    // lone argument makes an odd list: it is logged and dropped, and the event still goes out with
    // an empty object.
    SendList({Framework::JToken(std::forward<First>(first)), Framework::JToken(std::forward<Rest>(rest))...});
  }
  // A ready key-to-value object, or none.
  void Trigger(const std::optional<Framework::JObject>& param) const { SendObject(param); }
  // Takes a plain object without the caller having to wrap it in an optional. It skips Param, so
  // no pairing or repeat check happens here. An empty object still counts as parameters:
  // AnalytcsModule reports it as an object without members, not as an event without parameters.
  void Trigger(const Framework::JObject& param) const { SendObject(param); }
  // For events without parameters. The template needs at least one argument, so this call is not
  // ambiguous. The nullopt reaches the analytics service as it is, and AnalytcsModule then reports
  // the event with no parameter object at all.
  void Trigger() const { SendObject(std::nullopt); }

  // The alternating list as an object in list order; nullopt (logged) when a key repeats.
  static std::optional<Framework::JObject> Param(const std::vector<Framework::JToken>& p);

  // Gives the name that is sent, not the C++ member name. It does not identify a constant
  // uniquely: Ad_Is_Play and AdIsPlay both return "Ad_Is_Play", so a search through All by name
  // can match twice. The reference points into the event itself and must not outlive it; for the
  // catalogue constants that is the end of the program.
  const std::string& Id() const { return _id; }

// Only a declaration is possible at this point, because StatEvent is still an incomplete type
// inside its own body. The matching definitions, which construct the objects with their names, are
// in StatEvent.cpp. The name argument is unused here, but the macro must accept it, since the list
// passes two arguments to whatever it is given.
#define GAME_DECLARE_STAT_EVENT(member, name) static const StatEvent member;
  // Expands to one static declaration per X line. StatEvent.cpp expands the same list for the
  // definitions, so a new line supplies both, and a constant cannot be declared without being
  // defined. Using a member name twice fails to compile, while two members may share one event
  // name. The helper macro is undefined right after use, but GAME_STAT_EVENTS stays visible to
  // every file that includes this header.
  GAME_STAT_EVENTS(GAME_DECLARE_STAT_EVENT)
#undef GAME_DECLARE_STAT_EVENT

  // Every constant in catalogue order (218, with AdIsPlay).
  static const std::vector<const StatEvent*>& All();

 private:
  // Builds the object with Param and sends it only if that succeeds. The list "id", 3, "mode" is
  // logged as odd and still goes out with id 3 alone. The list "id", 3, "id", 4 is given up at the
  // second "id", and nothing is sent, not even the first pair.
  void SendList(const std::vector<Framework::JToken>& p) const;
  // The common end of all Trigger overloads. Without a current client, or while the client has no
  // analytics service, it returns without a log entry, and the event is not kept for later. A
  // std::exception from the service is logged with the event name and goes no further, so a failed
  // event does not interrupt the game code that sent it.
  void SendObject(const std::optional<Framework::JObject>& param) const;
  // Set by the constructor and changed by no method. This text goes to the service exactly as
  // written in the list, so changing its spelling there changes the event name the host receives,
  // even if the member name stays the same.
  std::string _id;
};

}  // namespace GameClient
