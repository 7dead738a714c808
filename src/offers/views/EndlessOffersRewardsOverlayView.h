#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Animator;
}

class ButtonDoubleClickProtection;
class QuarloGoodsListView;

namespace EndlessOffers {

// The overlay of an endless offer's popup that shows the rewards a
// redemption gathered from the progress bar until the player dismisses it:
// ShowRewards brings it in with the goods, a press on its button plays it
// out, and AwaitClose completes when it has gone. The button's click is
// bound in code when the view starts (listeners a template names do not
// survive its copies); its protection delay swallows a second press.
class RewardsOverlayView : public engine::Component {
public:
    engine::Ref<QuarloGoodsListView> _goodsView;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ButtonDoubleClickProtection> _button;
    std::string _triggerEnter = "Enter";
    std::string _triggerExit = "Exit";

    // Shows goodsList and starts the entry; completes once the goods are
    // placed and the entry has begun. Each show gets a new close.
    engine::Task<void> ShowRewards(QuarloGoodsList goodsList);
    // Completes when the overlay shown last has gone out after a dismiss; at
    // once before any show.
    engine::Task<void> AwaitClose() const;
    // Plays the exit, then completes the close (once per show).
    virtual engine::Task<void> Close();

protected:
    void Start() override;

private:
    std::optional<engine::TaskCompletionSource<void>> _closeCompletionSource;
};

}  // namespace EndlessOffers
