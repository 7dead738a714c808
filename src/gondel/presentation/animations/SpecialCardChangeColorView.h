#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipWrapMode.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "gondel/presentation/animations/SpecialCardView.h"
#include "platform/common/SerializedDictionary.h"

// The change-colour card's overlay: the colour buttons for the client's
// pick, and the clips that show which colour was picked. Its generic
// initialisers accept anything and do nothing. Main thread only.
class SpecialCardChangeColorView : public SpecialCardView {
public:
    static constexpr const char* START_PLAY_ANIM_TRIGGER = "StartPlayAnim";
    static constexpr const char* START_IDLE_ANIM_BOOL = "ShouldIdleAnim";
    // The animator hashes of the two names.
    static const int32_t StartPlayAnim;
    static const int32_t ShouldIdleAnim;

    // A colour button was pressed, with its colour letter.
    engine::Event<std::string> OnPlayerPickedColor;

    // Set in the template.
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Button>> buttons;
    // Colour letter -> the animator state that shows that colour picked.
    SerializedDictionary<std::string, std::string> colorToAnimationName;
    // Used by name among the animator's clips.
    engine::ClipInfo _idleAnimationClip;
    engine::ClipInfo _entranceAnimationClip;
    engine::ClipInfo _changeToColorAnimationClip;

    void InitializeView(const std::any&) override {}
    void UpdateView(const std::any&) override {}

    // The colour buttons call it with their colour letter.
    void PlayerPressedOnColor(std::string color);
    engine::Animator* GetAnimator() const { return animator.Get(); }
    void PlayStartAnimation();
    void AllowIdleAnimation();
    void DIsableIdleAnimation();
    // The idle clip loops (Loop) or not; this animator gets its own copy of
    // the controller, so other overlays sharing the asset keep theirs.
    void SetIdleAnimationWrapMode(engine::ClipWrapMode wrapMode);
    const std::string& GetAnimationChangeColorClip() const {
        return _changeToColorAnimationClip.name;
    }
    // Every colour button becomes non-interactable.
    void DisableButtons();
    // The opponent's pick: the entrance, then the colour's state until the
    // animator stops; at once for a colour without a clip.
    engine::Task<void> PlayCardPressedOppAnimation(std::string color);

private:
    engine::Task<void> PlayOpponentPick(engine::Ref<engine::Animator> target, std::string clip);
};
