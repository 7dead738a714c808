#pragma once

#include <memory>
#include <utility>

#include "engine/assets/Template.h"
#include "platform/contract/QuarloContentContainerBase.h"

// The battle pass's authored popup templates, fetched by the controller
// through the host's content-container adapter under "BattlePassContentContainer"
// and kept for the life of the process. A template left unset is null.
// Read-only once loaded. Main thread only.
class BattlePassContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "BattlePassContentContainer";
    using TemplatePtr = std::shared_ptr<engine::Template>;

    // The eleven templates, as the asset sets them.
    struct Templates {
        TemplatePtr battlePassPopupView;
        TemplatePtr passEndedPopup;
        TemplatePtr activatePopup;
        TemplatePtr purchaseSuccessfulPopup;
        TemplatePtr thankYouPopupRefPopup;
        TemplatePtr completedPopup;
        TemplatePtr rewardsPopup;
        TemplatePtr howToPlayPopup;
        TemplatePtr bonusBankClaimPoup;
        TemplatePtr passEndedRewardsPopup;
        TemplatePtr overlayWrapper;
    };

    BattlePassContentContainer() = default;
    explicit BattlePassContentContainer(Templates templates) : m_t(std::move(templates)) {}

    const TemplatePtr& MainPopup() const { return m_t.battlePassPopupView; }
    const TemplatePtr& PassPlanEndedPopup() const { return m_t.passEndedPopup; }
    const TemplatePtr& PurchaseActivatePopup() const { return m_t.activatePopup; }
    // May be left unset.
    const TemplatePtr& PurchaseSuccessfulPopup() const { return m_t.purchaseSuccessfulPopup; }
    const TemplatePtr& ThankYouPopup() const { return m_t.thankYouPopupRefPopup; }
    // No flow of the controller opens it.
    const TemplatePtr& CompletedPopup() const { return m_t.completedPopup; }
    const TemplatePtr& PostPurchaseRewardsPopup() const { return m_t.rewardsPopup; }
    const TemplatePtr& HowToPlayPopup() const { return m_t.howToPlayPopup; }
    const TemplatePtr& BonusBankRewardPopup() const { return m_t.bonusBankClaimPoup; }
    const TemplatePtr& PassEndedRewardPopup() const { return m_t.passEndedRewardsPopup; }
    // The overlay template; its root carries the popup handle's view.
    const TemplatePtr& OverlayWrapperTemplate() const { return m_t.overlayWrapper; }

private:
    Templates m_t;
};
