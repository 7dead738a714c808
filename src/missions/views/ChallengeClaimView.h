#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class QuarloGoodsList;

// An overlay inside a mission template that shows the goods just won and
// waits for the player to close it: made visible by the template after
// InitView, or awaited (InitViewAsync, then CloseCompletionSource).
class ChallengeClaimView : public engine::Component {
public:
    static constexpr const char* GOODS_LOCATION = "FinalMissionChallengeClaim";

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Transform> _goodsViewContainer;
    std::string _triggerPopupEntry = "Entry";
    std::string _triggerPopupExit = "Exit";

    // Shows the goods through the mission controller's goods adapter.
    virtual void InitView(const QuarloGoodsList& goodsList);
    // A new close source, then the goods; completes once their views exist.
    virtual engine::Task<void> InitViewAsync(const QuarloGoodsList& goodsList);
    // Completes when the view has closed; at once before any InitViewAsync.
    virtual engine::Task<void> CloseCompletionSource();
    // Starts ClosePopupTask without waiting.
    virtual void CloseClicked();
    // The exit animation, then the close source.
    virtual engine::Task<void> ClosePopupTask();
    // Sets the trigger and waits for its animation (at once without one).
    virtual engine::Task<void> TriggerAnimationAndAwait(std::string trigger);

protected:
    // Binds the close button (through its double-click protection, every
    // other listener removed) and fires the entry trigger.
    void Enabled() override;

    std::optional<engine::TaskCompletionSource<void>> _viewCloseCompletionSource;
};

// The claim view of a mission's final prize: runs the close action once it
// has closed.
class FinalChallengeClaimView : public ChallengeClaimView {
public:
    using ChallengeClaimView::InitView;

    engine::Task<void> ClosePopupTask() override;
    // Keeps the action, then shows the goods.
    virtual void InitView(const QuarloGoodsList& goodsList,
                          std::function<void()> onClosePopupAction);

protected:
    std::function<void()> _onClosePopupAction;
};
