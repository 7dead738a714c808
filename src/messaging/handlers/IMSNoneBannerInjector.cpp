/*
 * Gives an open-table banner its tooltip button. BannerInject looks up the animator under the
 * banner view, then wires the button to the tooltip toggle inherited from the table injector.
 * Without a view, content or dynamic content nothing is wired.
 */
#include "messaging/handlers/IMSNoneBannerInjector.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "messaging/IMSDynamicContent.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/popups/IMSPopupWiring.h"

void IMSNoneBannerInjector::BannerInject() {
    QuarloIMSBannerView* view = _bannerView.Get();
    if (view == nullptr || !_loadedAsset || !_iZone || !_iZone->DynamicContent())
        return;
    m_anim = engine::Ref<engine::Animator>(
        view->GameObject().GetComponentInChildren<engine::Animator>(engine::IncludeInactive::Yes));
    // Through the view: the content's button may outlive this injector by a
    // frame when the content is replaced.
    engine::Ref<QuarloIMSBannerView> viewRef(view);
    IMSPopupWiring::WireButton(
        IMSUtilities::FindDeepChild(&_loadedAsset->Transform(), "btn_tooltip"), [viewRef] {
            // The injector is looked up at each tap; if the view now has another kind, the tap
            // does nothing.
            if (auto* injector =
                    viewRef ? dynamic_cast<IMSNoneBannerInjector*>(viewRef->Injector()) : nullptr)
                injector->Button_HandleTooltip();
        });
}
