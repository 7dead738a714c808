#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/common/SerializedDictionary.h"

namespace engine {
class Animator;
class Template;
class Transform;
}  // namespace engine
class BaseCardPresenter;

// Throws a booster card onto the table: a fresh card from the template,
// revealed as the booster the server generated, its throw sound, then the
// animator's current state on the given layer awaited. Shared by the
// in-game booster row and the booster bar. Main thread only.
class BoostersThrowCard : public engine::Component {
public:
    static constexpr float CARD_SIZE_MULTIPLIER = 1.5f;
    static constexpr const char* BOOSTERS_V2_ANIMATOR_LAYER_NAME = "Boosters V2";
    static constexpr const char* DEFAULT_THROW_SOUND = "BoosterCardAppear";

    BoostersThrowCard();
    ~BoostersThrowCard() override;

    // Set in the template.
    std::shared_ptr<engine::Template> _baseCardPresenterPrefab;
    engine::Ref<engine::Transform> _boosterParent;
    SerializedDictionary<std::string, std::string> _overrideSoundCardToClipName;

    // A new card under the booster parent at 1.5 scale; null without a
    // template or when it holds no card presenter.
    BaseCardPresenter* ProvideCardGOToThrow();
    // Reveals `card` as `generatedBooster`, calls `onRevealSuccess`, plays the
    // throw sound and waits for the current state of `animatorLayerName`.
    // Done at once for a card already gone; without an animator or that layer
    // it logs an Error line and ends without waiting. Owned by the component.
    engine::Task<void> ThrowCard(engine::Animator* animator, BaseCardPresenter* card,
                                 std::string generatedBooster, std::string animatorLayerName,
                                 std::function<void()> onRevealSuccess);
    // The card code's sound from _overrideSoundCardToClipName, or
    // DEFAULT_THROW_SOUND without an entry or for a blank one.
    void PlayBoosterThrowSound(const std::string& generatedBooster);

private:
    engine::Task<void> ThrowCardBody(engine::Ref<engine::Animator> animator,
                                     engine::Ref<BaseCardPresenter> card,
                                     std::string generatedBooster, std::string animatorLayerName,
                                     std::function<void()> onRevealSuccess);
};
