#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/common/QuarloBackgroundListener.h"

// The advertising interface the app uses through QO::C().Ads(): rewarded
// videos and interstitials. The base makes a lasting object "QuarloAdListener"
// that passes the application's pauses to OnApplicationPause.
//
// Needs a current world. Main thread only.
class QuarloAdManager {
public:
    QuarloAdManager();
    virtual ~QuarloAdManager();
    QuarloAdManager(const QuarloAdManager&) = delete;
    QuarloAdManager& operator=(const QuarloAdManager&) = delete;

    // True only when the player watched the video to its reward.
    virtual engine::Task<bool> ShowRewardedVideoAd(std::string placementName) = 0;
    // The SDK's completion flag.
    virtual engine::Task<bool> ShowInterstitialAd(std::string placementName) = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual bool RewardedVideosAvailable() { return rewardedVideosAvailable; }
    virtual bool InterstitialsAvailable() { return interstitialsAvailable; }

protected:
    bool interstitialsAvailable = false;
    bool rewardedVideosAvailable = false;

private:
    engine::Ref<QuarloBackgroundListener> m_listener;
};
