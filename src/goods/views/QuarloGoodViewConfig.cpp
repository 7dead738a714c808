/*
 * Builds the settings record that good views share, taking each value as given.
 */
#include "goods/views/QuarloGoodViewConfig.h"

#include <utility>

// Parameters hide the fields of the same name, so the moves read the parameters. The four names
// come in the order entry, idle, end, pre-entry; being all strings, swapped ones still compile. An
// absent delay becomes 0, while 1.5 stays 1.5.
QuarloGoodViewConfig::QuarloGoodViewConfig(
    bool showIcon, bool playIdleAnimation, GoodSize goodSize,
    std::optional<float> entryDelayInSeconds, bool playEnterAnimationOnShow,
    std::string triggerEntryOverride, std::string triggerIdleOverride,
    std::string triggerEndOverride, std::string statePreEntryOverride,
    std::shared_ptr<engine::AudioClip> goodEntryClip,
    std::shared_ptr<engine::AudioClip> secondaryTrailClip, HapticPattern goodEntryHaptic,
    HapticPattern secondaryTrailHaptic, bool hideText)
    : goodEntryClip(std::move(goodEntryClip)),
      goodEntryHaptic(std::move(goodEntryHaptic)),
      goodSize(goodSize),
      playEnterAnimationOnShow(playEnterAnimationOnShow),
      playIdleAnimation(playIdleAnimation),
      secondaryTrailClip(std::move(secondaryTrailClip)),
      secondaryTrailHaptic(std::move(secondaryTrailHaptic)),
      showIcon(showIcon),
      hideText(hideText),
      statePreEntryOverride(std::move(statePreEntryOverride)),
      triggerEndOverride(std::move(triggerEndOverride)),
      triggerEntryOverride(std::move(triggerEntryOverride)),
      triggerIdleOverride(std::move(triggerIdleOverride)),
      entryDelayInSeconds(entryDelayInSeconds.value_or(0.0f)) {}
