#pragma once

#include <any>

#include "cardgame/mvp/AbstractView.h"
#include "engine/anim/ClipInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class ClipPlayer;
}

// The nav bar's view: it plays the bar's open or close clip on its clip
// player. The clips are named in the bar's template. Main thread only.
class GameNavBarView : public AbstractView {
public:
    engine::Ref<engine::ClipPlayer> _animation;
    engine::ClipInfo _openClip;
    engine::ClipInfo _closeClip;

    // The bar takes no typed data: both throw std::logic_error.
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // Plays, by name, _openClip when shouldOpenNavBar is set, else
    // _closeClip; nothing without a clip player.
    virtual void OpenOrCloseNavBar(bool shouldOpenNavBar);
};
