#pragma once

#include <functional>
#include <string>

// How a feature module plays a rewarded video through its host. At most
// one of the callbacks runs, once: onWatchSuccess when a video was watched,
// onWatchFailure when it was not. A host with no video to show may run
// neither. Either may be empty.
class IAdsGameAdapter {
public:
    virtual ~IAdsGameAdapter() = default;

    // 1.
    virtual void PlayRewardedVideoAd(const std::string& bannerLocation,
                                     std::function<void()> onWatchSuccess,
                                     std::function<void()> onWatchFailure) = 0;

protected:
    IAdsGameAdapter() = default;
};
