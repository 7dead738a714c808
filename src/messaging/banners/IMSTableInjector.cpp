/*
 * Toggles a table banner's tooltip by playing an Animator trigger and keeping _close, the strip's
 * catcher and one subscription in step. While open, the injector listens to the strip's
 * OnCloseClicked; another injector that opens raises that event, which runs HideTooltip here.
 */
#include "messaging/banners/IMSTableInjector.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/banners/TableBannerView.h"
#include "platform/logging/QuarloLogger.h"

IMSTableInjector::~IMSTableInjector() {
    // The subscribed lambda captures this, so it must be removed before the object goes.
    StopListening();
}

void IMSTableInjector::Button_HandleTooltip() {
    TableBannerView* strip = TableBannerView::Instance();
    if (strip == nullptr || !strip->ShownBanners()) {
        QuarloLogger::Error(TOOLTIP_REFUSED_ERROR);
        return;
    }
    if (_close)
        ShowTooltip();
    else
        HideTooltip();
}

void IMSTableInjector::StopListening() {
    if (!m_listening)
        return;
    m_listening = false;
    if (TableBannerView* strip = TableBannerView::Instance())
        strip->OnCloseClicked.Remove(m_hideSubscription);
}

void IMSTableInjector::ShowTooltip() {
    TableBannerView* strip = TableBannerView::Instance();
    if (strip == nullptr)
        return;
    _close = false;
    // Closes the other open tooltips; this one is not listening yet.
    StopListening();
    // Subscribing comes after the event is raised; the other way round this tooltip would hide
    // itself as it opens.
    strip->OnCloseClicked.Invoke();
    m_hideSubscription = strip->OnCloseClicked.Add([this] { HideTooltip(); });
    m_listening = true;
    strip->HandleBannerClearButton(true);
    PlayContent(ANIM_IN);
}

void IMSTableInjector::HideTooltip() {
    _close = true;
    StopListening();
    if (TableBannerView* strip = TableBannerView::Instance())
        strip->HandleBannerClearButton(false);
    PlayContent(ANIM_OUT);
}

void IMSTableInjector::PlayContent(const char* trigger) {
    QuarloIMSBannerView* view = BannerView();
    if (view == nullptr)
        return;
    // Inactive children count too, so an Animator on hidden content is still found.
    m_anim = engine::Ref<engine::Animator>(
        view->GameObject().GetComponentInChildren<engine::Animator>(engine::IncludeInactive::Yes));
    if (m_anim)
        m_anim->SetTrigger(trigger);
}
