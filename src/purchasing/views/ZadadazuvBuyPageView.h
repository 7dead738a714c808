#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/widgets/NestedScrollRect.h"

// The shop page made of in-app-message banners: a sticky panel of banners
// above a scrolling content panel. Only banners whose location the
// in-app-message model holds are shown; the sticky panel hides when none of
// its banners shows (the content then moves down by
// contentYOffsetWhenThereIsNoStickyBanner). A location losing its banners
// re-applies that; banners that finish loading within one second share one
// layout rebuild. Its scroll view nests in the shop's. Every reference is set
// on the template; a missing one is skipped.
class ZadadazuvBuyPageView : public engine::Component {
public:
    static constexpr float LAYOUT_REFRESH_DELAY = 1.0f;

    engine::Ref<engine::VerticalLayoutGroup> buyPageContentLayoutGroup;
    std::vector<engine::Ref<QuarloIMSBannerView>> contentPanelBanners;
    std::vector<engine::Ref<QuarloIMSBannerView>> stickyPanelBanners;
    int32_t contentYOffsetWhenThereIsNoStickyBanner = 0;
    engine::Ref<NestedScrollRect> nestedScrollRect;
    engine::Ref<engine::GameObject> stickyPanelContainer;

    // Both panels, sticky first / the content banners only.
    void InitBuyPageView();
    void InitContentPanel();

    // Whether a layout rebuild waits for its second to pass.
    bool IsRefreshPending() const { return _bannerLoadingCoroutine; }
    // How many layout rebuilds ran.
    int32_t LayoutRebuilds() const { return m_layoutRebuilds; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void InitStickyPanel();
    // Shows the banners whose location has banners and starts them.
    // Whether any is shown.
    bool SetBannersActivation(const std::vector<engine::Ref<QuarloIMSBannerView>>& banners);
    void CheckIfBuyPageNeedsToRefreshLayout(const std::string& removedLocation);
    void OnBuyPageBannersLoaded(QuarloIMSBannerView* banner);
    engine::Task<void> RefreshLayout();
    static bool HasLocation(const std::vector<engine::Ref<QuarloIMSBannerView>>& banners,
                            const std::string& location);

    engine::Ref<engine::RectTransform> _buyPageContentLayoutGroupRect;
    bool _bannerLoadingCoroutine = false;
    int32_t m_layoutRebuilds = 0;
    bool m_subscribedToModel = false;
};
