#pragma once
// Receives the rewarded-video events of the ad service. At most one listener is registered
// (Plinkad::setPlinkadRewardListener). The callbacks may run on any thread; they run one at a
// time, and never after removePlinkadRewardListener() has returned. A callback may remove the
// listener (or register another) itself, but must not wait for another thread that might be
// registering or removing a listener at the same moment.
class PlinkadRewardListener {
 public:
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;

 protected:
  PlinkadRewardListener() = default;
  PlinkadRewardListener(const PlinkadRewardListener&) = default;
  PlinkadRewardListener& operator=(const PlinkadRewardListener&) = default;
  // Unregisters this listener if it is still registered, so the handle never dangles. A class
  // whose callbacks use its own members should remove itself in its own destructor as well:
  // by the time this base destructor runs, the derived part is already gone.
  virtual ~PlinkadRewardListener();
};
