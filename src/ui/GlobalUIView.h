#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine
class FPSCounter;
class QuarloLoadingOverlay;
class QuarloLoadingProgressOverlay;
class QuarloLoadingSocialOverlay;
class QuarloProgressBar;
class SceneTransitionManager;

// The platform's one global canvas: the start-up screen, the loading bar
// under it, the three loading overlays, the scene-transition holder and the
// hidden frame-rate counter. The first view claims the locator's slot
// (GlobalUIView::Instance(), the QO.GlobalUI of callers), survives every
// scene load and loads its elements once the configuration is there; a later
// view destroys its own object. Elements that fail to load stay null for the
// life of the view, so callers check what they fetch.
//
// The canvas template (TEMPLATE_KEY) sets the holders; a popups manager
// placed under it is the popup layer's part. Main thread only.
class GlobalUIView : public engine::Component {
public:
    static constexpr const char* TEMPLATE_KEY = "GlobalCanvas";
    static constexpr float STARTUP_TOGGLE_FADE_DURATION = 0.25f;
    static constexpr const char* PROGRESS_BAR_CONTAINER_DEFAULT_KEY = "DefaultLoaderProgressBar";
    static constexpr const char* LOADING_SIMPLE_OVERLAY_DEFAULT_KEY = "DefaultSimpleLoadingOverlay";
    static constexpr const char* LOADING_PROGRESS_OVERLAY_DEFAULT_KEY =
        "DefaultProgressLoadingOverlay";

    // The live registered view, or null.
    static GlobalUIView* Instance();

    // Fades the start-up screen to 1 (enabled) or 0 over 0.25 s of real
    // time, then sets its object active or inactive; with toggleLoadingBar
    // the bar's holder is held opaque for the same time and then switched
    // the same way. A fade still running from an earlier call is killed
    // without its completion. Returns at once.
    virtual void ToggleStartupScreen(bool enabled, bool toggleLoadingBar);
    // Waits for the configuration, then loads the bar and the three
    // overlays together; raises OnLoaded and sets IsLoaded whatever their
    // outcome, then follows the reload controller's OnReload (ResetHolders).
    virtual engine::Task<void> Initialize();

    virtual QuarloProgressBar* GetQuarloProgressBar() const;
    virtual QuarloLoadingOverlay* LoadingOverlay() const;
    virtual QuarloLoadingSocialOverlay* SocialOverlay() const;
    bool IsLoaded() const { return m_isLoaded; }
    // Shows (after delaySeconds, at once by default) or hides the live view's
    // loading overlay; nothing without a view or an overlay. The one way every
    // caller shows the plain loading overlay.
    static void ShowLoadingOverlay(float delaySeconds = 0);
    static void HideLoadingOverlay();

    // Forward to the transition holder; complete when it does (at once
    // without a holder).
    engine::Task<void> LoadSceneTransitionTemplate(std::string sceneTransitionTemplateKey);
    engine::Task<void> HideSceneTransitionTemplate();

    // True when a bar was created (under progressBarParent, set to 0).
    engine::Task<bool> LoadProgressBarFromKeyedAssets();
    engine::Task<bool> LoadLoadingSimpleOverlay();
    engine::Task<bool> LoadLoadingProgressOverlay();
    engine::Task<bool> LoadLoadingSocialOverlay();
    // The template under key, else under fallbackKey; a blank key goes
    // straight to the fallback; nullopt when both are blank or find nothing.
    static engine::Task<std::optional<engine::AssetHandle<engine::Template>>> LoadKeyedTemplate(
        std::string key, std::string fallbackKey);

    // The start-up screen and the bar's holder active and opaque again.
    void ResetHolders();
    // Hides the frame-rate counter.
    void ToggleFPSCounter();

    engine::Event<> OnLoaded;
    engine::Event<> OnProgressBarLoadFinished;

    engine::Ref<FPSCounter> fpsCounter;
    engine::Ref<engine::Transform> loadingOverlayParent;
    engine::Ref<engine::CanvasGroup> progressBarParent;
    engine::Ref<SceneTransitionManager> sceneTransition;
    engine::Ref<engine::CanvasGroup> startupScreen;

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> InitializeBody();
    engine::Task<bool> LoadProgressBarBody();
    // One overlay load: T from the template of key (else fallbackKey),
    // created inactive under loadingOverlayParent.
    template <typename T>
    engine::Task<bool> LoadOverlay(std::string key, std::string fallbackKey, std::string name,
                                   bool failureIsError, engine::Ref<T>& field);
    // An instance of the template under a hidden holder, so that nothing of
    // it runs before it is known to carry T; null when it has no T (the
    // instance is then destroyed).
    template <typename T>
    T* InstantiateCarrying(const engine::Template& loaded);
    engine::Transform& Staging();
    engine::Tween Fade(engine::CanvasGroup& group, float end, bool enabled);

    engine::Ref<QuarloProgressBar> quarloProgressBar;
    engine::Ref<QuarloLoadingOverlay> loadingOverlay;
    engine::Ref<QuarloLoadingProgressOverlay> loadingProgressOverlay;
    std::optional<engine::AssetHandle<engine::Template>> progressBarAsyncOp;
    engine::Tween progressBarFadeTween;
    engine::Ref<QuarloLoadingSocialOverlay> socialOverlay;
    engine::Tween startupFadeTween;
    engine::Ref<engine::Transform> m_staging;
    bool m_isLoaded = false;
    bool m_subscribedToReload = false;
};
