#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Ref.h"
#include "gondel/presentation/animations/SpecialCardView.h"

// The king card's overlay: one effect clip on a clip player. Main thread only.
class SpecialCardKingView : public SpecialCardView {
public:
    // Set in the template; its default clip is the effect.
    engine::Ref<engine::ClipPlayer> anim;

    engine::ClipPlayer* GetAnimation() const { return anim.Get(); }
};
