#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/views/ChallengeClaimView.h"

namespace engine {
class Text;
}

// The overlay of a won lava round: the round's prize, the number of winners
// who share the grand prize, and the grand prize itself. Its entry is its
// own (a trigger, a sound and a heavy haptic); the base's entry and exit
// animations play nothing, so closing runs the close action at once.
class LavaFinalChallengeClaimPopupView : public FinalChallengeClaimView {
public:
    static constexpr int32_t NUMBER_OF_WINNERS_ID = 143;
    static constexpr const char* DEFAULT_MIDDLE_SCREEN_SENTENCE =
        "{0} winners share the grand prize!";

    // Template fields; the labels may be unset (nothing shown there).
    std::string _middleScreenSentence = DEFAULT_MIDDLE_SCREEN_SENTENCE;
    engine::Ref<engine::Text> _middleScreenText;
    engine::Ref<engine::Text> _grandPrizeText;
    float _hapticDelayFromEntryAnimation = 0;
    std::shared_ptr<engine::AudioClip> _entryAudioClip;

    using FinalChallengeClaimView::InitView;
    // The base's; then, for a list that holds goods, the winners line, the
    // grand prize and the entry. An empty list shows only the base's view.
    void InitView(const QuarloGoodsList& goodsList,
                  std::function<void()> onClosePopupAction) override;
    // Completes at once.
    engine::Task<void> TriggerAnimationAndAwait(std::string trigger) override;

    // The winners (fake good 143, 1 without one) in the sentence, and the
    // grand prize label.
    void InitGoodsView(const QuarloGoodsList& goodsList);
    void AnimatePopupOpening();
    engine::Task<void> WaitAndPlayEntryHaptic();
};
