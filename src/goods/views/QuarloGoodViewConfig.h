#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AudioClip.h"
#include "goods/views/GoodSize.h"
#include "platform/contract/HapticPattern.h"

// How one good view shows itself: icon and text, the size of template to
// build, the entry animation (on show, after a delay, idle after it), names
// replacing the view's animation triggers, and the clips and haptic
// patterns of the entry and of the secondary trail.
//
// A plain record: it owns nothing but references, nothing validates it, and
// views keep the very record they are given (std::shared_ptr), so a change
// by its owner reaches every view holding it. An empty override keeps the
// view's own name; a pattern without pulses counts as none.
class QuarloGoodViewConfig {
public:
    std::shared_ptr<engine::AudioClip> goodEntryClip;
    HapticPattern goodEntryHaptic;
    GoodSize goodSize = GoodSize::Medium;
    bool playEnterAnimationOnShow = true;
    bool playIdleAnimation = false;
    std::shared_ptr<engine::AudioClip> secondaryTrailClip;
    HapticPattern secondaryTrailHaptic;
    bool showIcon = true;
    bool hideText = false;
    std::string statePreEntryOverride;
    std::string triggerEndOverride;
    std::string triggerEntryOverride;
    std::string triggerIdleOverride;
    float entryDelayInSeconds = 0;

    // Every setting in the order callers have always passed them; an absent
    // delay is 0.
    explicit QuarloGoodViewConfig(bool showIcon = true, bool playIdleAnimation = false,
                                  GoodSize goodSize = GoodSize::Medium,
                                  std::optional<float> entryDelayInSeconds = std::nullopt,
                                  bool playEnterAnimationOnShow = true,
                                  std::string triggerEntryOverride = {},
                                  std::string triggerIdleOverride = {},
                                  std::string triggerEndOverride = {},
                                  std::string statePreEntryOverride = {},
                                  std::shared_ptr<engine::AudioClip> goodEntryClip = nullptr,
                                  std::shared_ptr<engine::AudioClip> secondaryTrailClip = nullptr,
                                  HapticPattern goodEntryHaptic = {},
                                  HapticPattern secondaryTrailHaptic = {}, bool hideText = false);

    bool HideText() const { return hideText; }
    void SetHideText(bool value) { hideText = value; }
    bool ShowIcon() const { return showIcon; }
    void SetShowIcon(bool value) { showIcon = value; }
    bool PlayIdleAnimation() const { return playIdleAnimation; }
    void SetPlayIdleAnimation(bool value) { playIdleAnimation = value; }
    GoodSize GetGoodSize() const { return goodSize; }
    void SetGoodSize(GoodSize value) { goodSize = value; }
    float EntryDelayInSeconds() const { return entryDelayInSeconds; }
    void SetEntryDelayInSeconds(float value) { entryDelayInSeconds = value; }
    bool PlayEnterAnimationOnShow() const { return playEnterAnimationOnShow; }
    void SetPlayEnterAnimationOnShow(bool value) { playEnterAnimationOnShow = value; }
    const std::string& StatePreEntryOverride() const { return statePreEntryOverride; }
    void SetStatePreEntryOverride(std::string value) { statePreEntryOverride = std::move(value); }
    const std::string& TriggerEntryOverride() const { return triggerEntryOverride; }
    void SetTriggerEntryOverride(std::string value) { triggerEntryOverride = std::move(value); }
    const std::string& TriggerIdleOverride() const { return triggerIdleOverride; }
    void SetTriggerIdleOverride(std::string value) { triggerIdleOverride = std::move(value); }
    const std::string& TriggerEndOverride() const { return triggerEndOverride; }
    void SetTriggerEndOverride(std::string value) { triggerEndOverride = std::move(value); }
    const std::shared_ptr<engine::AudioClip>& GoodEntryClip() const { return goodEntryClip; }
    void SetGoodEntryClip(std::shared_ptr<engine::AudioClip> value) {
        goodEntryClip = std::move(value);
    }
    const std::shared_ptr<engine::AudioClip>& SecondaryTrailClip() const {
        return secondaryTrailClip;
    }
    void SetSecondaryTrailClip(std::shared_ptr<engine::AudioClip> value) {
        secondaryTrailClip = std::move(value);
    }
    const HapticPattern& GoodEntryHaptic() const { return goodEntryHaptic; }
    void SetGoodEntryHaptic(HapticPattern value) { goodEntryHaptic = std::move(value); }
    const HapticPattern& SecondaryTrailHaptic() const { return secondaryTrailHaptic; }
    void SetSecondaryTrailHaptic(HapticPattern value) { secondaryTrailHaptic = std::move(value); }
};
