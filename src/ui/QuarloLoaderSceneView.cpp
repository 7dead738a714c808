/*
 * Runs the loader scene's intro and owns the start-up screen instance. PlayIntro hands its body to
 * Run; the body awaits the intro, sends the event and starts a fade that goes on after the task
 * has completed. The start-up screen is handled apart from that, through one stored Ref that is
 * replaced on each set.
 */
#include "ui/QuarloLoaderSceneView.h"

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/locator/QO.h"
#include "ui/IntroView.h"

engine::Task<void> QuarloLoaderSceneView::PlayIntro() {
    return Run(&QuarloLoaderSceneView::PlayIntroBody, this);
}

engine::Task<void> QuarloLoaderSceneView::PlayIntroBody() {
    // Without an intro view the event is still sent and the fade still starts, just without a
    // wait.
    if (introView)
        co_await introView->PlayIntro();
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(INTRO_ENDED_EVENT, {"Development", "Loader", "Bootstrapper"}), false);
    FadeIntroAway();
}

void QuarloLoaderSceneView::FadeIntroAway() {
    if (!introViewParent)
        return;
    engine::CanvasGroup& group = *introViewParent;
    group.SetAlpha(1);
    // The completion handler runs 1.25 seconds later, when the group may be gone, so it holds a
    // Ref it can test instead of the plain reference.
    engine::Ref<engine::CanvasGroup> target(&group);
    engine::Tweens::Fade(group, 0, engine::Seconds(INTRO_FADE_SECONDS)).OnComplete([target] {
        // Only the group goes; the intro's objects under it stay.
        if (target)
            engine::Destroy(target.Get());
    });
}

void QuarloLoaderSceneView::SetStartupScreenFromKeyedAssets(
    std::shared_ptr<const engine::Template> startupScreen, bool releaseOld) {
    if (engine::GameObject* old = instantiatedStartupScreen.Get()) {
        // The store is given the instance while it still exists, hence the release before Destroy.
        if (releaseOld)
            QuarloKeyedAssets::ReleaseInstance(old);
        engine::Destroy(old);
    }
    // Cleared before the null check, so that after a null template InstantiatedStartupScreen()
    // gives null and not the destroyed object.
    instantiatedStartupScreen = {};
    if (!startupScreen)
        return;
    instantiatedStartupScreen =
        engine::Ref<engine::GameObject>(startupScreen->Instantiate(startupScreenContainer.Get()));
}

void QuarloLoaderSceneView::Disabled() {
    // Leaving the loader must never fail on its way out.
    try {
        QuarloKeyedAssets::ReleaseInstance(instantiatedStartupScreen.Get());
        if (introViewParent)
            engine::Tweens::Kill(*introViewParent);
    } catch (...) {
    }
}
