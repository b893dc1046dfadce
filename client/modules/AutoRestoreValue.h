#pragma once
// A whole number that time refills by one point per RestoreTime seconds up to MaxValue, also
// while the game is closed; gains may carry it above the maximum; spends below 0 are refused.
// All stamps are fixed stamps (Framework::DateTimeExt, whole seconds of the local clock).
//
// A clock set back (now before the restore start) never lowers the value: the elapsed time
// counts as 0 and the period restarts at the new now.

#include <cstdint>
#include <functional>

#include "framework/json/JToken.h"

namespace GameClient {

class AutoRestoreValue {
 public:
  using ChangeCallback = std::function<void(int oldValue, int newValue, bool isPlayAni)>;

  AutoRestoreValue(bool canOverflow, int maxValue, int restoreTime);
  virtual ~AutoRestoreValue() = default;

  // Reads {"Value", "RestoreStart"}; false (nothing changes) when either is missing or not a
  // whole number.
  virtual bool Init(const Framework::JObject& json);
  virtual int NowValue();
  // Adds delta to the current value; false (nothing changes) when the result would be below 0.
  virtual bool ChangeValue(int delta);

  Framework::JObject ToJson() const;
  void SetValue(int value, std::int64_t restoreStart, bool isPlayAni);
  // Stores the value only (no recomputation) and tells the callback when NowValue changed.
  void SetValue(int value, bool isPlayAni);
  void SetConfig(int maxValue, int restoreTime);
  void SetMaxValue(int maxValue);
  void SetRestoreTime(int restoreTime);

  bool IsRestoring();
  bool IsReachMax();
  // Seconds to the next point (0 when not restoring) and until full.
  int RestoreNextTime();
  std::int64_t RestoreAllTime();

  int RestoreTime() const { return restoreTime_; }
  int MaxValue() const { return maxValue_; }
  int RawValue() const { return value_; }
  std::int64_t RestoreStart() const { return restoreStart_; }
  std::int64_t RestoreEnd() const { return restoreEnd_; }

  ChangeCallback OnChange;

  // The fixed stamp of now.
  static std::int64_t Now();

 protected:
  void Recompute();
  // A clock set back (before the last reading or the restore start): the points shown so far
  // are kept and the period restarts at the new now.
  void GuardClockBack(std::int64_t now);
  void Tell(int before, bool isPlayAni);

  int restoreTime_;
  int maxValue_;
  bool canOverflow_;
  int value_ = 0;
  std::int64_t restoreStart_ = 0;
  std::int64_t restoreEnd_ = 0;
  std::int64_t lastSeen_ = 0;  // the latest stamp the value was read at
};

// The stamina: fires GameModule::EventOnRefreshStamina when its visible value changes.
class Strength final : public AutoRestoreValue {
 public:
  Strength(bool canOverflow, int maxValue, int restoreTime);

 private:
  void OnStrengthChange(int oldValue, int nowValue, bool isPlayAni);
};

}  // namespace GameClient
