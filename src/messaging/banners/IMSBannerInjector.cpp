/*
 * Brings loaded banner content to life: countdown, scale, click handling and the not-yet-seen
 * marker. Inject stores the view, content and zone first and then runs the steps that read them,
 * finding parts of the content by node name. The countdown routine is kept by the banner view, and
 * clicks come back through the view to whichever injector it holds at that moment. Image banners
 * skip the content steps and get the click wiring alone.
 */
#include "messaging/banners/IMSBannerInjector.h"

#include <chrono>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/common/DateUtils.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/PointerDownHandler.h"
#include "platform/widgets/PointerUpDownScrollHandler.h"
#include "platform/widgets/PointerUpHandler.h"

namespace {

// The countdown keeps no pointer to the injector: a view may outlive the
// injector of its content by a frame.
engine::Routine Countdown(int64_t expired, engine::Ref<engine::Text> timerText,
                          engine::Ref<QuarloIMSBannerView> view) {
    if (timerText)
        timerText->GameObject().SetActive(true);
    while (true) {
        // Worked out from the expiry on every pass rather than counted down, so late wake-ups do
        // not add up to an error.
        const int64_t remaining = DateUtils::TotalSeconds(expired);
        if (remaining < 1) {
            // Reported once, after which the routine ends. It does not depend on the text: a
            // countdown whose label is gone still reports expiry to a living view.
            if (view)
                view->OnTimerExpired().Invoke(view->Index());
            co_return;
        }
        if (timerText) {
            const auto left = std::chrono::seconds(remaining);
            // The bound itself belongs to the clock form: exactly CLOCK_FORM_MAX_SECONDS left uses
            // FormatWithoutDays, and one second more uses the abbreviated form.
            timerText->SetText(remaining > IMSBannerInjector::CLOCK_FORM_MAX_SECONDS
                                   ? QuarloTimeSpanFormattingExtensions::FormatAbbreviated(left)
                                   : QuarloTimeSpanFormattingExtensions::FormatWithoutDays(left));
        }
        co_yield engine::WaitSecondsRealtime{1};
    }
}

}  // namespace

void IMSBannerInjector::SetParameters(QuarloIMSBannerView* bannerView,
                                      engine::GameObject* loadedAsset,
                                      std::shared_ptr<IMSInteractionZone> iZone) {
    // View and content are held by Ref and tested before use, as the scene may destroy them. The
    // zone is shared, so it stays alive here even after the model has replaced it.
    _bannerView = engine::Ref<QuarloIMSBannerView>(bannerView);
    _loadedAsset = engine::Ref<engine::GameObject>(loadedAsset);
    _iZone = std::move(iZone);
}

void IMSBannerInjector::Inject(QuarloIMSBannerView* bannerView, engine::GameObject* loadedAsset,
                               std::shared_ptr<IMSInteractionZone> iZone, bool partOfScrollGroup,
                               bool enableClickingInScrollBanner) {
    SetParameters(bannerView, loadedAsset, std::move(iZone));
    // Comes after the parameters are stored and before the steps that search the content, so those
    // see the content as this call leaves it.
    BannerInject();
    HandleTimer();
    HandleScaling();
    HandleClick(partOfScrollGroup, enableClickingInScrollBanner);
    HandleBannerSeenIndicator();
}

engine::Transform* IMSBannerInjector::Find(const char* name) const {
    // Null both when the content is gone and when it has no such node; callers treat the part as
    // optional.
    return _loadedAsset ? IMSUtilities::FindDeepChild(&_loadedAsset->Transform(), name) : nullptr;
}

void IMSBannerInjector::HandleTimer() {
    _timer_bg = engine::Ref<engine::Transform>(Find("TimerBG"));
    _timerText = engine::Ref<engine::Transform>(Find("TimerText"));
    ManageTimer();
}

void IMSBannerInjector::ManageTimer() {
    QuarloIMSBannerView* view = _bannerView.Get();
    if (view == nullptr)
        return;
    // The old countdown is dropped before the zone's limit is looked at. Otherwise a view given a
    // zone without a limit would go on counting for the previous one.
    if (view->HasTimerRoutine()) {
        view->StopTimerRoutine();
        view->ClearTimerRoutine();
    }
    const std::shared_ptr<IMSViewLimit> limit = _iZone ? _iZone->ViewLimit() : nullptr;
    if (!limit || limit->Expires() <= 0)
        return;
    engine::Text* text =
        _timerText ? _timerText->GameObject().GetComponent<engine::Text>() : nullptr;
    if (text != nullptr) {
        const int64_t expires = limit->Expires();
        engine::Ref<engine::Text> textRef(text);
        engine::Ref<QuarloIMSBannerView> viewRef(view);
        // The view receives a function that makes the routine, not a running routine. It captures
        // the absolute expiry, so a countdown made later from it shows the correct time left.
        view->SetTimerRoutine(
            [expires, textRef, viewRef] { return Countdown(expires, textRef, viewRef); });
        view->StartTimerRoutine();
    }
    if (limit->IsVIsible()) {
        if (_timer_bg)
            _timer_bg->GameObject().SetActive(true);
        if (_timerText)
            _timerText->GameObject().SetActive(true);
    }
}

// Variant for content whose timer sits in a container to be shown or hidden as a whole. It uses
// the _timerText that HandleTimer found and does not search for it, so HandleTimer has to run
// first.
void IMSBannerInjector::ManageTimerInContainer(const char* containerName) {
    QuarloIMSBannerView* view = _bannerView.Get();
    if (view != nullptr && view->HasTimerRoutine()) {
        view->StopTimerRoutine();
        view->ClearTimerRoutine();
    }
    engine::Transform* container = Find(containerName);
    const std::shared_ptr<IMSViewLimit> limit = _iZone ? _iZone->ViewLimit() : nullptr;
    // If the limit, its visible flag, the container or the text is missing, the container is
    // hidden, so no empty timer frame is left on screen.
    if (!limit || !limit->IsVIsible() || container == nullptr || !_timerText) {
        if (container != nullptr)
            container->GameObject().SetActive(false);
        return;
    }
    container->GameObject().SetActive(true);
    _timerText->GameObject().SetActive(true);
    engine::Text* text = _timerText->GameObject().GetComponent<engine::Text>();
    // A visible limit without a positive expiry leaves the container showing but starts no
    // countdown.
    if (limit->Expires() <= 0 || view == nullptr || text == nullptr)
        return;
    const int64_t expires = limit->Expires();
    engine::Ref<engine::Text> textRef(text);
    engine::Ref<QuarloIMSBannerView> viewRef(view);
    view->SetTimerRoutine(
        [expires, textRef, viewRef] { return Countdown(expires, textRef, viewRef); });
    view->StartTimerRoutine();
}

engine::Routine IMSBannerInjector::TimerCountdown(int64_t expired,
                                                  engine::Ref<engine::Text> timerText) {
    return Countdown(expired, std::move(timerText), _bannerView);
}

// Cancels the scale stored on the "ScaleFactor" node by applying its inverse to the content: a
// node scale of 0.5 gives 2, and 2 gives 0.5. Without the node the factor is 1. Only x is read and
// it is used for both axes, so the content keeps its proportions.
void IMSBannerInjector::HandleScaling() {
    if (!_loadedAsset)
        return;
    float factor = 1;
    if (const engine::Transform* scale = Find("ScaleFactor")) {
        _scaleFactorValue = scale->LocalScale().x;
        // A zero scale would make the content infinitely large.
        if (_scaleFactorValue != 0)
            factor = 1 / _scaleFactorValue;
    }
    _loadedAsset->Transform().SetLocalScale({factor, factor, 1});
    _loadedAsset->Transform().SetLocalPosition({0, 0, 0});
}

bool IMSBannerInjector::ClicksDisabled() const {
    if (!_iZone)
        return false;
    std::shared_ptr<IMSAction> first = _iZone->Action();
    const auto& list = _iZone->ActionsList();
    // The zone's single action takes precedence; the first of the list counts only when there is
    // none. A disabling action further down the list has no effect.
    if (!first && list && !list->empty())
        first = list->front();
    return first && first->Id() == NO_CLICK_ACTION_ID;
}

// Picks one of three triggers: the end of a press inside a scroll group, otherwise release or
// press according to onRelease. onRelease is not looked at in a scroll group.
void IMSBannerInjector::WireClick(engine::GameObject& target, bool partOfScrollGroup,
                                  bool enableClickingInScrollBanner, bool onRelease) {
    // Captures the view, not the injector: the content's handlers may still
    // fire in the frame its injector was replaced.
    engine::Ref<QuarloIMSBannerView> view = _bannerView;
    auto click = [view] {
        // Asks the view for its injector at click time, so after a replacement the click acts on
        // the new injector's zone.
        if (view && view->Injector() != nullptr)
            view->Injector()->Clicked(0);
    };
    if (partOfScrollGroup) {
        auto& handler = target.GetOrAddComponent<PointerUpDownScrollHandler>();
        if (!enableClickingInScrollBanner)
            return;
        // Clearing first means that wiring the same object again still gives one click per press;
        // the other two branches do the same. Listeners added elsewhere to this event are lost as
        // well.
        handler.OnPressEnd().RemoveAllListeners();
        handler.OnPressEnd().AddListener(click);
    } else if (onRelease) {
        auto& handler = target.GetOrAddComponent<PointerUpHandler>();
        handler.OnUp().RemoveAllListeners();
        handler.OnUp().AddListener(click);
    } else {
        auto& handler = target.GetOrAddComponent<PointerDownHandler>();
        handler.OnPress().RemoveAllListeners();
        handler.OnPress().AddListener(click);
    }
}

void IMSBannerInjector::HandleClick(bool partOfScrollGroup, bool enableClickingInScrollBanner) {
    if (ClicksDisabled() || !_loadedAsset)
        return;
    engine::Transform* button = Find("ActionButton");
    // Content without an "ActionButton" node is clickable as a whole.
    engine::GameObject& target = button != nullptr ? button->GameObject() : *_loadedAsset;
    target.GetOrAddComponent<ButtonsOverView>();
    WireClick(target, partOfScrollGroup, enableClickingInScrollBanner, true);
}

// Sets the view and zone itself, because an image banner does not go through Inject; _loadedAsset
// is left untouched. Outside a scroll group the image reacts on press, where HandleClick's content
// reacts on release.
void IMSBannerInjector::InjectClickLogicToImageBanner(QuarloIMSBannerView* bannerView,
                                                      engine::GameObject* bannerImage,
                                                      std::shared_ptr<IMSInteractionZone> iZone,
                                                      bool partOfScrollGroup,
                                                      bool enableClickingInScrollBanner) {
    _bannerView = engine::Ref<QuarloIMSBannerView>(bannerView);
    _iZone = std::move(iZone);
    if (ClicksDisabled() || bannerImage == nullptr)
        return;
    WireClick(*bannerImage, partOfScrollGroup, enableClickingInScrollBanner, false);
}

void IMSBannerInjector::Clicked(int32_t index) {
    QuarloIMSBannerView* view = _bannerView.Get();
    // While the protection started by an earlier click is in force, further clicks are dropped
    // before they mark anything or run an action.
    if (view == nullptr || view->MidDoubleClickProtection)
        return;
    SetBannerAsSeen();
    // The protection runs as a routine on the view, so it is started only while the view's object
    // is active in the scene.
    if (view->GameObject().ActiveInHierarchy())
        view->StartRoutine(view->RunDoubleClickProtection());
    if (QuarloIMSController* controller = QuarloIMSController::Instance())
        controller->ExecuteAction(_iZone, index, view->PopupAddMode(), nullptr);
}

void IMSBannerInjector::HandleBannerSeenIndicator() {
    _bannerSeenIndicator = engine::Ref<engine::Transform>(Find("NotificationContainer"));
    if (!_bannerSeenIndicator)
        return;
    QuarloIMSController* controller = QuarloIMSController::Instance();
    // Without a controller or a zone the banner counts as unseen, so the marker is shown.
    const bool seen = controller != nullptr && _iZone &&
                      controller->IndicatorsManager().WasBannerViewed(_iZone->Id());
    SetBannerSeenIndicatorActive(!seen);
}

// Records the view under the zone's id, the same key HandleBannerSeenIndicator looks up, so
// content injected later for this zone starts with the marker hidden.
void IMSBannerInjector::SetBannerAsSeen() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller != nullptr && _iZone)
        controller->IndicatorsManager().SetBannerAsViewed(_iZone->Id());
    SetBannerSeenIndicatorActive(false);
}

void IMSBannerInjector::SetBannerSeenIndicatorActive(bool isActive) {
    if (_bannerSeenIndicator)
        _bannerSeenIndicator->GameObject().SetActive(isActive);
}

void IMSBannerInjector::OnBannerEnable() {
    if (QuarloIMSBannerView* view = _bannerView.Get())
        view->StartTimerRoutine();
}

void IMSBannerInjector::OnBannerDisable() {
    // Stops the routine without clearing it, unlike ManageTimer, so that OnBannerEnable has
    // something to start again.
    if (QuarloIMSBannerView* view = _bannerView.Get())
        view->StopTimerRoutine();
}

int32_t IMSBannerInjector::GetSmallItemsGridSize(const engine::Transform* container) {
    return IMSUtilities::GetSmallItemsGridSize(container);
}
