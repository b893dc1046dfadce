/*
 * Derives a refilling count from time stamps instead of a running timer: the visible value is
 * value_ plus the whole periods of restoreTime_ since restoreStart_, until restoreEnd_ is reached.
 * A restoreStart_ of 0 means that no refill runs. NowValue brings these fields up to date, and the
 * setters and ChangeValue call it first, because the old reading is lost once the fields are
 * overwritten. Strength hooks the change callback to raise stamina events.
 */
#include "client/modules/AutoRestoreValue.h"

#include <algorithm>

#include "client/modules/GameModule.h"
#include "framework/util/DateTimeExt.h"

namespace GameClient {

std::int64_t AutoRestoreValue::Now() {
  return Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
}

// A period below 1 becomes 1, because restoreTime_ is a divisor throughout; SetConfig keeps the
// same rule.
AutoRestoreValue::AutoRestoreValue(bool canOverflow, int maxValue, int restoreTime)
    : restoreTime_(restoreTime > 0 ? restoreTime : 1),
      maxValue_(maxValue),
      canOverflow_(canOverflow) {}

bool AutoRestoreValue::Init(const Framework::JObject& json) {
  const std::optional<int> value = json["Value"].GetInt();
  const std::optional<std::int64_t> start = json["RestoreStart"].GetLong();
  if (!value || !start) return false;
  SetValue(*value, *start, true);
  return true;
}

// Stores the base value and its start stamp, not the refilled value. With value 10, start 1000,
// period 300 and maximum 30, a save at 1950 holds 10 and 1000, and the elapsed time gives 13 again
// after loading.
Framework::JObject AutoRestoreValue::ToJson() const {
  Framework::JObject json;
  json.Set("Value", value_);
  json.Set("RestoreStart", static_cast<std::int64_t>(restoreStart_));
  return json;
}

void AutoRestoreValue::GuardClockBack(std::int64_t now) {
  if (restoreStart_ != 0 && (now < lastSeen_ || now < restoreStart_)) {
    // Keep the points already shown, then count whole periods from the new now.
    if (value_ < maxValue_ && lastSeen_ > restoreStart_) {
      // With value 10, start 1000, period 300 and a last reading at 1950, three points are banked,
      // so a clock set back to 1500 still shows 13.
      const std::int64_t restored = (lastSeen_ - restoreStart_) / restoreTime_;
      value_ = static_cast<int>(std::min<std::int64_t>(maxValue_, value_ + restored));
    }
    restoreStart_ = now;
    restoreEnd_ = value_ < maxValue_
                      ? now + static_cast<std::int64_t>(maxValue_ - value_) * restoreTime_
                      : now;
  }
  lastSeen_ = now;
}

int AutoRestoreValue::NowValue() {
  if (restoreStart_ == 0) return value_;
  const std::int64_t now = Now();
  GuardClockBack(now);
  if (now < restoreEnd_) {
    return value_ + static_cast<int>((now - restoreStart_) / restoreTime_);
  }
  // Refilled: the value stands at the maximum from now on (a gain above it stays).
  if (value_ < maxValue_) value_ = maxValue_;
  restoreStart_ = now;
  restoreEnd_ = now;
  return value_;
}

void AutoRestoreValue::Recompute() {
  if (!canOverflow_ && value_ > maxValue_) {
    value_ = maxValue_;
    restoreStart_ = restoreEnd_ = 0;
  } else if (value_ < maxValue_) {
    if (restoreStart_ == 0) restoreStart_ = Now();
    GuardClockBack(Now());
    // Computed after the guard, which may have moved both the start and the value. Each missing
    // point takes one period: 10 of 30 from 1000 at 300 seconds ends at 7000.
    restoreEnd_ = restoreStart_ + static_cast<std::int64_t>(maxValue_ - value_) * restoreTime_;
  } else {
    restoreStart_ = restoreEnd_ = 0;
  }
}

void AutoRestoreValue::Tell(int before, bool isPlayAni) {
  const int after = NowValue();
  if (before != after && OnChange) OnChange(before, after, isPlayAni);
}

void AutoRestoreValue::SetValue(int value, std::int64_t restoreStart, bool isPlayAni) {
  const int before = NowValue();
  value_ = value;
  restoreStart_ = restoreStart;
  Recompute();
  Tell(before, isPlayAni);
}

void AutoRestoreValue::SetValue(int value, bool isPlayAni) {
  const int before = NowValue();
  value_ = value;
  Tell(before, isPlayAni);
}

void AutoRestoreValue::SetConfig(int maxValue, int restoreTime) {
  const int before = NowValue();
  // Bank the points restored so far, so a new period length applies from now on only.
  value_ = before;
  if (restoreStart_ != 0) {
    const std::int64_t now = Now();
    // Must run before restoreTime_ is replaced, as the remainder belongs to the old period. Start
    // 1000, now 1950 and period 300 move the start to 1900.
    restoreStart_ = now - (now - restoreStart_) % restoreTime_;
  }
  maxValue_ = maxValue;
  restoreTime_ = restoreTime > 0 ? restoreTime : 1;
  Recompute();
  Tell(before, false);
}

void AutoRestoreValue::SetMaxValue(int maxValue) { SetConfig(maxValue, restoreTime_); }
void AutoRestoreValue::SetRestoreTime(int restoreTime) { SetConfig(maxValue_, restoreTime); }

bool AutoRestoreValue::ChangeValue(int delta) {
  const int before = NowValue();
  // Summed in a wider type, so a large delta cannot wrap before the range checks.
  const long long wanted = static_cast<long long>(before) + delta;
  if (wanted < 0) return false;
  const int now_ = static_cast<int>(wanted > INT32_MAX ? INT32_MAX : wanted);
  value_ = now_;
  if (!canOverflow_ && now_ > maxValue_) {
    value_ = maxValue_;
    restoreStart_ = restoreEnd_ = 0;
  } else if (now_ < maxValue_) {
    const std::int64_t now = Now();
    std::int64_t start = now;
    // The part of a period already elapsed still counts toward the next point.
    if (restoreStart_ >= 1) start = now - (now - restoreStart_) % restoreTime_;
    restoreStart_ = start;
    // Spending 5 of 13 at 1950 leaves 8 with the start at 1900; for a maximum of 30 and a period
    // of 300 the end is 1900 + 22 * 300 = 8500.
    restoreEnd_ = start + static_cast<std::int64_t>(restoreTime_) * (maxValue_ - value_);
  } else {
    restoreStart_ = restoreEnd_ = 0;
  }
  if (OnChange) OnChange(before, now_, false);
  return true;
}

bool AutoRestoreValue::IsRestoring() {
  const std::int64_t now = Now();
  GuardClockBack(now);
  return restoreStart_ != 0 && value_ < maxValue_ && now < restoreEnd_;
}

bool AutoRestoreValue::IsReachMax() { return NowValue() >= maxValue_; }

int AutoRestoreValue::RestoreNextTime() {
  if (!IsRestoring()) return 0;
  const std::int64_t now = Now();
  // Lies between 1 and restoreTime_: 50 seconds into a period of 300 gives 250.
  return restoreTime_ - static_cast<int>((now - restoreStart_) % restoreTime_);
}

std::int64_t AutoRestoreValue::RestoreAllTime() {
  if (!IsRestoring()) return 0;
  return restoreEnd_ - Now();
}

Strength::Strength(bool canOverflow, int maxValue, int restoreTime)
    : AutoRestoreValue(canOverflow, maxValue, restoreTime) {
  // The callback holds this, so the object must stay at its address; assigning OnChange again
  // replaces the stamina events.
  OnChange = [this](int oldValue, int nowValue, bool isPlayAni) {
    OnStrengthChange(oldValue, nowValue, isPlayAni);
  };
}

// A drop fires without arguments, a rise only with isPlayAni set. ChangeValue passes false, so its
// gains raise no event here.
void Strength::OnStrengthChange(int oldValue, int nowValue, bool isPlayAni) {
  if (nowValue < oldValue) {
    GameModule::EventOnRefreshStamina.Trigger();
  } else if (isPlayAni) {
    GameModule::EventOnRefreshStamina.Trigger({true, oldValue, true});
  }
}

}  // namespace GameClient
