/*
 * Turns a card's place in its row into a time scale and a sound, then starts the common throw with
 * both. InitQueueNumber has to run before the rest, because SpeedCoefCalculate and Variation work
 * from the queueNumber it stores.
 */
#include "gondel/presentation/animations/GondelDiscardedThrowCardsAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "gondel/presentation/animations/GondelThrowSteps.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"

void GondelDiscardedThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

bool GondelDiscardedThrowCardsAnimation::InitQueueNumber() {
    const std::optional<int32_t> found = GondelThrowSteps::Param(aData, CARD_COUNT);
    queueNumber = found.value_or(0);
    return found.has_value();
}

// Counter 1 gives 0.99^2 = 0.9801, 2 gives 0.99^4, about 0.961, and 5 gives 0.99^32, about 0.725.
float GondelDiscardedThrowCardsAnimation::SpeedCoefCalculate(int32_t counter) {
    if (counter == 0)
        return 1;
    if (counter < 0)
        return 0.99f;
    // Squaring counter times: 0.99 to the power 2^counter (0 once it
    // underflows, for a very long row).
    return static_cast<float>(std::pow(0.99, std::ldexp(1.0, std::min(counter, 1024))));
}

int32_t GondelDiscardedThrowCardsAnimation::Variation() const {
    // Place 0 plays variation 1, place 4 plays 5, and place 9 is held at 5.
    return std::clamp(queueNumber + 1, 1, AMOUNT_OF_AUDIO_CLIP_VARIATIONS);
}

void GondelDiscardedThrowCardsAnimation::PlaySound() const {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(DISCARD_SINGLE_AUDIO_CLIP_NAME + std::to_string(Variation()));
}

engine::Task<void> GondelDiscardedThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    auto withParams =
        std::dynamic_pointer_cast<GondelThrowCardAnimationDataWithParams>(animationData);
    // The local withParams keeps the record alive while InitQueueNumber reads it through this weak
    // pointer. A null or plain record makes the cast null, which also empties aData.
    aData = withParams;
    if (!withParams)
        return engine::CompletedTask();
    InitQueueNumber();
    GondelThrowSteps::Look look;
    look.turnFrom = 0;
    look.turnTo = 1;
    look.timeScale = SpeedCoefCalculate(queueNumber);
    look.afterShadow = [this] { PlaySound(); };
    look.wait = GondelThrowSteps::Look::Wait::Nothing;
    return GondelThrowSteps::CommonThrow(std::move(animationData), animation, look);
}
