/*
 * Runs the global canvas that outlives scene changes: it loads the progress bar and the loading
 * overlays from keyed templates and fades the startup screen. Created claims the single instance
 * and starts the initialization, which waits for the configuration, loads the four elements and
 * then announces that it is done. Each template is instantiated under an inactive staging object,
 * checked for its component and only then moved to its real parent. An element that failed to load
 * leaves its reference unset, so code using the getters has to expect null.
 */
#include "ui/GlobalUIView.h"

#include <memory>

#include "engine/assets/AssetStatus.h"
#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/FPSCounter.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloLoadingProgressOverlay.h"
#include "ui/QuarloLoadingSocialOverlay.h"
#include "ui/QuarloProgressBar.h"
#include "ui/SceneTransitionManager.h"

namespace {

// Points into the configuration, which keeps ownership. Null means no configuration: the progress
// bar load then gives up, while the overlay loads go on with their default keys.
const ConfigGameKeyedAssets* KeyedAssets() {
    const QuarloConfig* config = QO::Config();
    return config == nullptr ? nullptr : &config->Game().KeyedAssets();
}

}  // namespace

GlobalUIView* GlobalUIView::Instance() {
    return QO::C().Find<GlobalUIView>();
}

void GlobalUIView::Created() {
    // The claim comes before everything else, so a rejected duplicate starts no loading and is not
    // kept across scenes.
    if (!QO::C().Claim(this)) {
        // A scene brought a second canvas: the first one stays.
        engine::Destroy(&GameObject());
        return;
    }
    // Created cannot await, so the initialization is left to run on its own.
    engine::Forget(Initialize(), "GlobalUIView.Initialize");
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
}

void GlobalUIView::Destroyed() {
    // A rejected duplicate, or a view destroyed before its loading ended, has never subscribed and
    // must not try to unsubscribe.
    if (m_subscribedToReload)
        QO::C().Get<QuarloReloadController>().OnReload.Remove(this, &GlobalUIView::ResetHolders);
}

engine::Task<void> GlobalUIView::Initialize() {
    return Run(&GlobalUIView::InitializeBody, this);
}

engine::Task<void> GlobalUIView::InitializeBody() {
    ToggleFPSCounter();
    co_await QuarloConfigManager::QuarloConfigLoaded();
    ToggleFPSCounter();
    // Each failure is logged where it happens; the view goes on without that
    // element.
    std::vector<engine::Task<bool>> loads;
    // All four tasks are created before the first wait, so one slow template does not hold back
    // the start of the others.
    loads.push_back(LoadProgressBarFromKeyedAssets());
    loads.push_back(LoadLoadingProgressOverlay());
    loads.push_back(LoadLoadingSimpleOverlay());
    loads.push_back(LoadLoadingSocialOverlay());
    co_await engine::WhenAll(loads);
    // Reached even when some loads returned false: the results are not looked at, so loaded means
    // finished, not complete.
    OnLoaded.Invoke();
    m_isLoaded = true;
    QO::C().Get<QuarloReloadController>().OnReload.Add(this, &GlobalUIView::ResetHolders);
    // Set only after the subscription, as Destroyed relies on it.
    m_subscribedToReload = true;
}

engine::Tween GlobalUIView::Fade(engine::CanvasGroup& group, float end, bool enabled) {
    // The completion callback can come after the group is gone, so it captures a reference it can
    // test instead of the raw one.
    engine::Ref<engine::CanvasGroup> target(&group);
    return engine::Tweens::Fade(group, end, engine::Seconds(STARTUP_TOGGLE_FADE_DURATION))
        .SetUpdate(engine::TimeSource::Unscaled)
        .OnComplete([target, enabled] {
            if (target)
                target->GameObject().SetActive(enabled);
        });
}

void GlobalUIView::ToggleStartupScreen(bool enabled, bool toggleLoadingBar) {
    // A fade still running would compete for the same alpha, and its completion could later put
    // back the older active state.
    if (startupFadeTween.IsActive())
        startupFadeTween.Kill(false);
    startupFadeTween = {};
    // For a call with false and true, the screen fades to 0 while the bar is held at 1, and both
    // objects are deactivated when their tweens complete.
    if (startupScreen)
        startupFadeTween = Fade(*startupScreen, enabled ? 1.0f : 0.0f, enabled);
    if (!toggleLoadingBar)
        return;
    if (progressBarFadeTween.IsActive())
        progressBarFadeTween.Kill(false);
    progressBarFadeTween = {};
    // The bar stays opaque while the screen fades, then switches at once.
    if (progressBarParent)
        progressBarFadeTween = Fade(*progressBarParent, 1.0f, enabled);
}

QuarloProgressBar* GlobalUIView::GetQuarloProgressBar() const {
    // Null until the bar has loaded, and for good if that load failed.
    return quarloProgressBar.Get();
}

QuarloLoadingOverlay* GlobalUIView::LoadingOverlay() const {
    return loadingOverlay.Get();
}

void GlobalUIView::ShowLoadingOverlay(float delaySeconds) {
    GlobalUIView* global = Instance();
    // Both the view and its overlay may be missing, early in startup for instance, and the request
    // is then dropped.
    if (QuarloLoadingOverlay* overlay = global != nullptr ? global->LoadingOverlay() : nullptr)
        engine::Forget(overlay->Show(0, delaySeconds), "GlobalUIView.ShowLoadingOverlay");
}

void GlobalUIView::HideLoadingOverlay() {
    GlobalUIView* global = Instance();
    if (QuarloLoadingOverlay* overlay = global != nullptr ? global->LoadingOverlay() : nullptr)
        overlay->Hide();
}

QuarloLoadingSocialOverlay* GlobalUIView::SocialOverlay() const {
    return socialOverlay.Get();
}

engine::Task<void> GlobalUIView::LoadSceneTransitionTemplate(
    std::string sceneTransitionTemplateKey) {
    // A finished task lets callers await the result without knowing whether a transition manager
    // exists.
    if (!sceneTransition)
        return engine::CompletedTask();
    return sceneTransition->LoadSceneTransitionPrefab(std::move(sceneTransitionTemplateKey));
}

engine::Task<void> GlobalUIView::HideSceneTransitionTemplate() {
    if (!sceneTransition)
        return engine::CompletedTask();
    return sceneTransition->HideSceneTransitionPrefab();
}

engine::Task<std::optional<engine::AssetHandle<engine::Template>>> GlobalUIView::LoadKeyedTemplate(
    std::string key, std::string fallbackKey) {
    // A blank key goes directly to the fallback, and two blank keys give an empty result without
    // any load. The strings are taken by value because the coroutine can outlive the caller's
    // arguments.
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(key))
        co_return co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(
            std::move(key), std::move(fallbackKey));
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(fallbackKey))
        co_return co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(
            std::move(fallbackKey));
    co_return std::nullopt;
}

engine::Transform& GlobalUIView::Staging() {
    // Created on first use and then shared by all the loads. Being inactive, it keeps whatever is
    // instantiated under it from being active in the hierarchy before it is placed.
    if (!m_staging) {
        engine::GameObject* staging = engine::GameObject::Create("Staging", &Transform(), true);
        staging->SetActive(false);
        m_staging = engine::Ref<engine::Transform>(&staging->Transform());
    }
    return *m_staging;
}

template <typename T>
T* GlobalUIView::InstantiateCarrying(const engine::Template& loaded) {
    engine::GameObject* instance = loaded.Instantiate(&Staging());
    if (instance == nullptr)
        return nullptr;
    T* component = instance->GetComponent<T>();
    // An instance without the wanted component is destroyed here, so nothing is left behind in
    // staging. On success the instance is still under staging and the caller has to move it.
    if (component == nullptr)
        engine::Destroy(instance);
    return component;
}

engine::Task<bool> GlobalUIView::LoadProgressBarFromKeyedAssets() {
    return Run(&GlobalUIView::LoadProgressBarBody, this);
}

engine::Task<bool> GlobalUIView::LoadProgressBarBody() {
    const ConfigGameKeyedAssets* keys = KeyedAssets();
    if (keys == nullptr)
        co_return false;
    // The handle is stored in a member, so it lives on after this coroutine ends.
    progressBarAsyncOp = co_await LoadKeyedTemplate(keys->ProgressBarContainer(),
                                                    PROGRESS_BAR_CONTAINER_DEFAULT_KEY);
    const std::shared_ptr<engine::Template> loaded =
        progressBarAsyncOp ? progressBarAsyncOp->Result() : nullptr;
    QuarloProgressBar* bar = loaded ? InstantiateCarrying<QuarloProgressBar>(*loaded) : nullptr;
    // Covers a failed load and a template without the component alike. The event is raised here
    // too, so that those waiting for the bar are not left hanging.
    if (bar == nullptr) {
        OnProgressBarLoadFinished.Invoke();
        co_return false;
    }
    engine::Transform* parent = progressBarParent ? &progressBarParent->Transform() : &Transform();
    bar->Transform().SetParent(parent, engine::KeepWorld::No);
    // Stored before the event is raised, so a listener can already fetch the bar through
    // GetQuarloProgressBar.
    quarloProgressBar = engine::Ref<QuarloProgressBar>(bar);
    engine::Forget(bar->FillProgressBar(0, false), "GlobalUIView.ProgressBar");
    OnProgressBarLoadFinished.Invoke();
    co_return true;
}

template <typename T>
engine::Task<bool> GlobalUIView::LoadOverlay(std::string key, std::string fallbackKey,
                                             std::string name, bool failureIsError,
                                             engine::Ref<T>& field) {
    // Used only in the milder log message, to show which keys were asked for.
    const std::string tried = "'" + key + "', '" + fallbackKey + "'";
    auto handle = co_await LoadKeyedTemplate(key, fallbackKey);
    const std::shared_ptr<engine::Template> loaded = handle ? handle->Result() : nullptr;
    if (!loaded) {
        // failureIsError sets only how loudly a failed load is logged; the result is false either
        // way.
        if (failureIsError)
            QuarloLogger::ErrorFormat("Global UI failed to load operation for {0}", name);
        else
            QuarloLogger::Info("Global UI failed to load operation for " + name +
                               " (keys tried: " + tried + ")");
        co_return false;
    }
    T* overlay = InstantiateCarrying<T>(*loaded);
    // A template was found but is of the wrong kind, which is logged as an error whatever
    // failureIsError says.
    if (overlay == nullptr) {
        QuarloLogger::ErrorFormat(
            "Global UI loaded a template matching {0} but it carries no overlay component", name);
        co_return false;
    }
    // Moved out of the hidden holder still inactive: overlays show only
    // through their own Show.
    overlay->GameObject().SetActive(false);
    engine::Transform* parent = loadingOverlayParent ? loadingOverlayParent.Get() : &Transform();
    overlay->Transform().SetParent(parent, engine::KeepWorld::No);
    // field refers to a member of this view and is written only on success, so a failure leaves it
    // as it was.
    field = engine::Ref<T>(overlay);
    co_return true;
}

engine::Task<bool> GlobalUIView::LoadLoadingProgressOverlay() {
    const ConfigGameKeyedAssets* keys = KeyedAssets();
    // Without a configuration the key is empty and LoadKeyedTemplate turns to the default.
    // std::ref passes the member itself, so that the loaded overlay ends up there and not in a
    // copy. This overlay is treated as optional: its failed load is logged as information.
    return Run(&GlobalUIView::LoadOverlay<QuarloLoadingProgressOverlay>, this,
               keys ? keys->LoadingProgressOverlay() : std::string(),
               std::string(LOADING_PROGRESS_OVERLAY_DEFAULT_KEY),
               std::string("progress loading overlay"), false, std::ref(loadingProgressOverlay));
}

engine::Task<bool> GlobalUIView::LoadLoadingSimpleOverlay() {
    const ConfigGameKeyedAssets* keys = KeyedAssets();
    // Here a failed load counts as an error, since ShowLoadingOverlay and HideLoadingOverlay
    // depend on this overlay.
    return Run(&GlobalUIView::LoadOverlay<QuarloLoadingOverlay>, this,
               keys ? keys->LoadingSimpleOverlay() : std::string(),
               std::string(LOADING_SIMPLE_OVERLAY_DEFAULT_KEY),
               std::string("simple loading overlay"), true, std::ref(loadingOverlay));
}

engine::Task<bool> GlobalUIView::LoadLoadingSocialOverlay() {
    const ConfigGameKeyedAssets* keys = KeyedAssets();
    // No default of its own: the simple overlay's default carries the
    // social component too.
    return Run(&GlobalUIView::LoadOverlay<QuarloLoadingSocialOverlay>, this,
               keys ? keys->LoadingSocialOverlay() : std::string(),
               std::string(LOADING_SIMPLE_OVERLAY_DEFAULT_KEY),
               std::string("social loading overlay"), true, std::ref(socialOverlay));
}

void GlobalUIView::ResetHolders() {
    // After a reload both holders are active and opaque again, undoing what earlier fades did to
    // them. Either may be missing and is then skipped.
    for (engine::CanvasGroup* group : {startupScreen.Get(), progressBarParent.Get()}) {
        if (group == nullptr)
            continue;
        group->GameObject().SetActive(true);
        group->SetAlpha(1);
    }
}

void GlobalUIView::ToggleFPSCounter() {
    // Hides the counter on every call, before and after the configuration wait alike.
    if (fpsCounter)
        fpsCounter->GameObject().SetActive(false);
}
