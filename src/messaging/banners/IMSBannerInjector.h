#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class IMSInteractionZone;
class QuarloIMSBannerView;

// Fills a banner's downloaded content by its child names: the template's own
// filling (BannerInject, empty here), then what every banner shares: the
// view-limit countdown ("TimerBG", "TimerText"), the scale correction
// ("ScaleFactor"), the click that runs the zone's first action ("ActionButton",
// or the whole content) and the indicator that the banner is new
// ("NotificationContainer"). A missing child skips its step.
//
//   auto injector = IMSBannerInjectorFactory::CreateByTemplate(zone->TemplateId());
//   injector->Inject(view, content, zone, false, false);
//
// One injector per placed content; the view owns it and forwards its enable,
// disable and destroy moments. Subclasses fill their templates in
// BannerInject and call the base steps they keep. The view and the content
// are held by reference and may go first. Main thread only.
class IMSBannerInjector {
public:
    // Above this many seconds the countdown reads in words ("2d 5h").
    static constexpr int64_t CLOCK_FORM_MAX_SECONDS = 48 * 60 * 60;
    // A zone whose first action has this id gets no click handling.
    static constexpr int32_t NO_CLICK_ACTION_ID = 12;

    IMSBannerInjector() = default;
    virtual ~IMSBannerInjector() = default;
    IMSBannerInjector(const IMSBannerInjector&) = delete;
    IMSBannerInjector& operator=(const IMSBannerInjector&) = delete;

    // Stores the three, then BannerInject, HandleTimer, HandleScaling,
    // HandleClick and HandleBannerSeenIndicator, in this order.
    virtual void Inject(QuarloIMSBannerView* bannerView, engine::GameObject* loadedAsset,
                        std::shared_ptr<IMSInteractionZone> iZone, bool partOfScrollGroup,
                        bool enableClickingInScrollBanner);
    // The click logic of an image banner: in a scroll group a press that
    // ends without dragging (when clicking there is on), else the press.
    virtual void InjectClickLogicToImageBanner(QuarloIMSBannerView* bannerView,
                                               engine::GameObject* bannerImage,
                                               std::shared_ptr<IMSInteractionZone> iZone,
                                               bool partOfScrollGroup,
                                               bool enableClickingInScrollBanner);
    // Stores the three and does nothing else.
    void SetParameters(QuarloIMSBannerView* bannerView, engine::GameObject* loadedAsset,
                       std::shared_ptr<IMSInteractionZone> iZone);

    // Restart and stop the view's countdown with the view.
    virtual void OnBannerEnable();
    virtual void OnBannerDisable();
    // The content goes: subclasses drop their own subscriptions here.
    virtual void OnBannerDestroy() {}

    // The template's own filling; nothing here.
    virtual void BannerInject() {}
    // Wires the click on "ActionButton" (or the whole content): in a scroll
    // group a press that ends without dragging, else the release.
    virtual void HandleClick(bool partOfScrollGroup, bool enableClickingInScrollBanner);
    // Ignored while the view's click guard runs; otherwise marks the banner
    // seen, starts the guard and runs the zone's action at index.
    virtual void Clicked(int32_t index);
    // Shows "NotificationContainer" exactly when the zone was never opened.
    virtual void HandleBannerSeenIndicator();
    // Records the zone as opened (stored at once) and hides the indicator.
    virtual void SetBannerAsSeen();
    void SetBannerSeenIndicatorActive(bool isActive);
    // Looks up "TimerBG" and "TimerText", then ManageTimer.
    void HandleTimer();
    // Replaces the view's countdown by one for the zone's view limit (none
    // without a limit, an expiry of 0 or less, or a "TimerText" text).
    virtual void ManageTimer();
    // The countdown of the zone's visible view limit in the content's
    // containerName with its "TimerText", in place of "TimerBG": both shown,
    // and counting down when the limit has an expiry; the container hidden
    // without a visible limit, a container or a "TimerText". An earlier
    // countdown of the view stops first: two would raise the expiry twice.
    void ManageTimerInContainer(const char* containerName);
    // A step each real-time second: the time left until expired (Unix
    // seconds) in timerText, then the view's OnTimerExpired once under 1 s.
    engine::Routine TimerCountdown(int64_t expired, engine::Ref<engine::Text> timerText);
    // Undoes the x scale of "ScaleFactor" on the content; centres it.
    void HandleScaling();
    // IMSUtilities::GetSmallItemsGridSize.
    static int32_t GetSmallItemsGridSize(const engine::Transform* container);

    QuarloIMSBannerView* BannerView() const { return _bannerView.Get(); }
    engine::GameObject* LoadedAsset() const { return _loadedAsset.Get(); }
    const std::shared_ptr<IMSInteractionZone>& Zone() const { return _iZone; }

protected:
    engine::Ref<QuarloIMSBannerView> _bannerView;
    // The open-table banner's flag that its tooltip is closed.
    bool _close = true;
    std::shared_ptr<IMSInteractionZone> _iZone;
    engine::Ref<engine::GameObject> _loadedAsset;
    float _scaleFactorValue = 1;
    engine::Ref<engine::Transform> _timer_bg;
    engine::Ref<engine::Transform> _timerText;
    engine::Ref<engine::Transform> _bannerSeenIndicator;

private:
    bool ClicksDisabled() const;
    void WireClick(engine::GameObject& target, bool partOfScrollGroup,
                   bool enableClickingInScrollBanner, bool onRelease);
    engine::Transform* Find(const char* name) const;
};
