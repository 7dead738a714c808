/*
 * Shows or hides the shop page's banners according to the in-app-message model and keeps the
 * layout in step with them. Created links the page's scroll view to an outer one; Start applies
 * both panels and subscribes to banner removals, which re-run the panels concerned. Each shown
 * banner reports its load once, and the first report starts a delayed rebuild that later reports
 * join through _bannerLoadingCoroutine. Destroyed undoes the subscriptions.
 */
#include "purchasing/views/ZadadazuvBuyPageView.h"

#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/widgets/NestedScrollRect.h"

namespace {

// Looked up on each use instead of being stored, so callers must handle null whenever the
// controller does not exist.
QuarloIMSModel* Model() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims == nullptr ? nullptr : &ims->Model();
}

}  // namespace

void ZadadazuvBuyPageView::Created() {
    NestedScrollRect* nested = nestedScrollRect.Get();
    if (nested == nullptr)
        return;
    // The nearest scroll view at or above this object that is not the
    // page's own.
    for (engine::Transform* node = &Transform(); node != nullptr; node = node->Parent()) {
        // The walk starts at this object itself, so the page's own scroll view can turn up here
        // and has to be passed over; otherwise it would become its own parent.
        for (engine::ScrollRect* scroll : node->GameObject().GetComponents<engine::ScrollRect>())
            if (scroll != nested) {
                // The parent is assigned first so that Init runs with it in place. Without an
                // outer scroll view, Init still runs once, after the loop.
                nested->ParentScrollRect = scroll;
                nested->Init();
                return;
            }
    }
    nested->Init();
}

void ZadadazuvBuyPageView::Start() {
    InitStickyPanel();
    SetBannersActivation(contentPanelBanners);
    if (QuarloIMSModel* model = Model()) {
        model->OnBannerRemoved.Add(this, &ZadadazuvBuyPageView::CheckIfBuyPageNeedsToRefreshLayout);
        // Remembered so that Destroyed only removes a listener that was really added; the model
        // may have been absent at this point.
        m_subscribedToModel = true;
    }
}

void ZadadazuvBuyPageView::InitBuyPageView() {
    InitStickyPanel();
    InitContentPanel();
}

void ZadadazuvBuyPageView::InitContentPanel() {
    SetBannersActivation(contentPanelBanners);
}

bool ZadadazuvBuyPageView::SetBannersActivation(
    const std::vector<engine::Ref<QuarloIMSBannerView>>& banners) {
    QuarloIMSModel* model = Model();
    bool anyActive = false;
    for (const engine::Ref<QuarloIMSBannerView>& ref : banners) {
        QuarloIMSBannerView* banner = ref.Get();
        if (banner == nullptr)
            continue;
        // Without a model, or for a banner without a location, this is false and the banner is
        // hidden.
        const bool active =
            model != nullptr && banner->Location() && model->HasBanners(*banner->Location());
        banner->GameObject().SetActive(active);
        if (!active)
            continue;
        anyActive = true;
        banner->InitBanner();
        // This method runs again on every re-initialisation or removal, so the listener is removed
        // before it is added; otherwise one load could be reported several times.
        banner->OnBannerFullyLoaded.Remove(this, &ZadadazuvBuyPageView::OnBuyPageBannersLoaded);
        banner->OnBannerFullyLoaded.Add(this, &ZadadazuvBuyPageView::OnBuyPageBannersLoaded);
    }
    return anyActive;
}

void ZadadazuvBuyPageView::InitStickyPanel() {
    const bool anySticky = SetBannersActivation(stickyPanelBanners);
    engine::GameObject* sticky = stickyPanelContainer.Get();
    if (sticky == nullptr)
        return;
    sticky->SetActive(anySticky);
    if (engine::VerticalLayoutGroup* layout = buyPageContentLayoutGroup.Get()) {
        engine::RectOffset padding = layout->Padding();
        // With an offset of 40, a visible sticky panel gives a top padding of 0 and a hidden one
        // gives 40. The other three sides keep their values, because the whole padding is read,
        // changed and written back.
        padding.top = anySticky ? 0 : contentYOffsetWhenThereIsNoStickyBanner;
        layout->SetPadding(padding);
    }
}

bool ZadadazuvBuyPageView::HasLocation(const std::vector<engine::Ref<QuarloIMSBannerView>>& banners,
                                       const std::string& location) {
    // Location is optional, and an empty optional never equals a string, so banners without a
    // location do not match.
    for (const engine::Ref<QuarloIMSBannerView>& ref : banners)
        if (const QuarloIMSBannerView* banner = ref.Get();
            banner != nullptr && banner->Location() == location)
            return true;
    return false;
}

void ZadadazuvBuyPageView::CheckIfBuyPageNeedsToRefreshLayout(const std::string& removedLocation) {
    if (removedLocation.empty())
        return;
    // The two checks are independent because the same location may be used in both panels.
    if (HasLocation(stickyPanelBanners, removedLocation))
        InitStickyPanel();
    if (HasLocation(contentPanelBanners, removedLocation))
        SetBannersActivation(contentPanelBanners);
}

void ZadadazuvBuyPageView::OnBuyPageBannersLoaded(QuarloIMSBannerView* banner) {
    // Each banner reports once per activation; SetBannersActivation adds the listener again when
    // it next shows the banner.
    if (banner != nullptr)
        banner->OnBannerFullyLoaded.Remove(this, &ZadadazuvBuyPageView::OnBuyPageBannersLoaded);
    if (_bannerLoadingCoroutine)
        return;
    // Set before the task starts, so reports arriving during the delay return early. Loads at 0,
    // 0.3 and 0.9 seconds share the rebuild at about 1 second; one at 1.2 seconds starts another.
    _bannerLoadingCoroutine = true;
    engine::Forget(Run(&ZadadazuvBuyPageView::RefreshLayout, this), "BuyPage layout refresh");
}

engine::Task<void> ZadadazuvBuyPageView::RefreshLayout() {
    co_await engine::Delay(engine::Seconds(LAYOUT_REFRESH_DELAY));
    // The rect is looked up on first use and then kept for later rebuilds.
    if (!_buyPageContentLayoutGroupRect && buyPageContentLayoutGroup)
        _buyPageContentLayoutGroupRect =
            buyPageContentLayoutGroup->GameObject().RectTransformOrNull();
    if (engine::RectTransform* rect = _buyPageContentLayoutGroupRect.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        ++m_layoutRebuilds;
    }
    // Cleared even when there was no rect to rebuild, so the next loaded banner can schedule a new
    // refresh.
    _bannerLoadingCoroutine = false;
}

void ZadadazuvBuyPageView::Destroyed() {
    if (QuarloIMSModel* model = Model(); model != nullptr && m_subscribedToModel)
        model->OnBannerRemoved.Remove(this,
                                      &ZadadazuvBuyPageView::CheckIfBuyPageNeedsToRefreshLayout);
    _bannerLoadingCoroutine = false;
    for (const auto* list : {&contentPanelBanners, &stickyPanelBanners})
        for (const engine::Ref<QuarloIMSBannerView>& ref : *list)
            if (QuarloIMSBannerView* banner = ref.Get())
                banner->OnBannerFullyLoaded.Remove(this,
                                                   &ZadadazuvBuyPageView::OnBuyPageBannersLoaded);
}
