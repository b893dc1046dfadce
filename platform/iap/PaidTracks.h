#pragma once
// What purchases unlock in the layers above the platform: the gold track of the season pass
// and the two growth-fund tracks. Implemented there and installed on the purchase module
// (IAPModule::SetPaidTracks) by the composition root.

namespace GameClient {

class IPaidTracks {
 public:
  virtual ~IPaidTracks() = default;
  // Unlocks the gold track, adds `passPoints` (0 or 3000), then refreshes the pass.
  virtual void UnlockGoldPass(int passPoints) = 0;
  // The small fund (track 2) or the full fund (track 3).
  virtual void UnlockFund(bool small) = 0;
};

}  // namespace GameClient
