#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

class GondelCardPresenter;
class GondelThrowCardAnimationData;
class GondelThrowCardAnimationDataWithParams;

// The steps that the throw kinds share: a card flying from where it is into
// its slot while its shadow slides under it, turning, playing its effect
// clip and, for heavy cards, shaking the table panel and its background.
// One object serves one throw. A lookup that the throw cannot go on without
// (the card, the slot, the shadow, the effect clip, the panel) throws a
// std::runtime_error that names it, so the throw's task fails with that
// message; tweens already started run on. Main thread only.
class GondelThrowSteps {
public:
    static constexpr const char* CARD_SHADOW_PATH = "CardView/Holder/Shadow_Side";

    // How one kind runs the common throw.
    struct Look {
        enum class Turn { Random, Spin, None };
        enum class Wait { EffectClip, BackgroundShake, Nothing };
        // Part of d the shadow's move takes.
        float shadowMove = 1;
        Turn turn = Turn::Random;
        // The random turn's magnitude range, in multiples of the record's
        // cardRotationOnTableMaxOffset.
        float turnFrom = 0;
        float turnTo = 1;
        bool innerTurn = false;
        bool shake = false;
        Wait wait = Wait::EffectClip;
        // Called once the shadow was found (a kind's sound).
        std::function<void()> afterShadow;
        // Stops the shadow's running tweens right after that sound.
        bool stopShadowTweens = false;
        // Added to the card's scale at once before it grows into place.
        float scaleHeadStart = 0;
        // Every tween lasts d times this; the effect clip plays this much
        // faster.
        float timeScale = 1;

        // The heavy landing of kings and plus cards: the shadow moves over
        // 0.9 d, the card turns by 0.2 m to m with its inner part, and the
        // table shakes.
        static Look Heavy();
    };

    // The integer parameter `key` of a record that is still alive, or none.
    static std::optional<int32_t> Param(
        const std::weak_ptr<GondelThrowCardAnimationDataWithParams>& record,
        const std::string& key);

    // Steps 1 to 3: the record's card and slot, the slot brought to the
    // front and the card put under it keeping its place on screen (the
    // card first and the slot after with cardFirst), and the shadow found
    // (unless findShadow is false; Shadow() must not be used then).
    GondelThrowSteps(const GondelThrowCardAnimationData& data, bool cardFirst = false,
                     bool findShadow = true);

    // The whole common throw of one kind, ending with its wait.
    static engine::Task<void> CommonThrow(std::shared_ptr<GondelThrowCardAnimationData> data,
                                          engine::Ref<engine::ClipPlayer> clips, Look look);

    engine::RectTransform& Card() const { return *m_card; }
    engine::Transform& Shadow() const { return *m_shadow; }
    // d times the time scale.
    float Duration() const;
    void SetTimeScale(float k) { m_timeScale = k; }

    // The shadow's move (over `movePart` of the duration) and scale.
    void MoveShadow(float movePart);
    // Stops the card's tweens where they are.
    void StopCardTweens();
    // The card's move to the slot's centre and its growth to the table size.
    void MoveIntoSlot();
    // A turn of the card's world rotation to a random side by a magnitude
    // between `from` and `to` times the record's maximum offset.
    void RandomTurn(float from, float to);
    // The card's local rotation to the record's end rotation with its mode.
    void Spin();
    // The card's first child turning to the record's end rotation.
    void InnerTurn();
    // The card's local rotation back to none.
    void Straighten();
    // The effect clip's length in whole milliseconds; throws when the clip
    // player is missing or does not hold the clip.
    int32_t EffectMilliseconds(const engine::ClipPlayer* clips) const;
    // Plays the effect clip, `speedFactor` times faster than its own speed.
    void PlayEffect(engine::ClipPlayer* clips, float speedFactor = 1) const;
    // Shakes the panel (the slot's parent's parent) and the background ("BG"
    // beside the panel) after `delay`; returns the background's shake.
    engine::Tween Shake(float delay, float seconds, float strength);
    // The panel and the background back at their rest place.
    void EndShake();

private:
    const GondelThrowCardAnimationData& m_data;
    engine::RectTransform* m_card = nullptr;
    engine::RectTransform* m_slot = nullptr;
    engine::Transform* m_shadow = nullptr;
    engine::Ref<engine::Transform> m_panel;
    engine::Ref<engine::Transform> m_background;
    float m_timeScale = 1;
};
