#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "messaging/banners/IMSBannerInjector.h"

namespace engine {
class Transform;
}
class EndlessOffersModel;

// The filling of an endless offers banner ("FCF"): binds the banner to the
// chain of the popup its zone opens, shows the banner's "FreeContainer"
// exactly while the chain's current offer is a bonus (following the chain's
// redemptions until the banner goes), and counts the zone's visible view
// limit down in "TimerContainer" instead of the base's "TimerBG".
//
//   IMSBannerInjectorFactory::AddInjector("FCF", [] {
//       return std::make_unique<EndlessOffersBannerInjector>();
//   });
//
// A missing chain is an Error line and a banner that follows nothing; a
// missing free label a Warn line on each refresh. Main thread only.
class EndlessOffersBannerInjector : public IMSBannerInjector {
public:
    static constexpr const char* FREE_CONTAINER = "FreeContainer";
    static constexpr const char* TIMER_CONTAINER = "TimerContainer";

    ~EndlessOffersBannerInjector() override;

    void Inject(QuarloIMSBannerView* bannerView, engine::GameObject* loadedAsset,
                std::shared_ptr<IMSInteractionZone> iZone, bool partOfScrollGroup,
                bool enableClickingInScrollBanner) override;
    void OnBannerDestroy() override;
    void ManageTimer() override;

    // Binds the chain of the banner zone's popup, following its redemptions.
    void SetEndlessOffersModel(const std::shared_ptr<IMSInteractionZone>& iZone);
    // Re-applies the free label.
    void UpdateView();
    void OnOfferUpdate(int32_t redeemedOfferStep, int32_t nextOfferStep);
    void HandleFreeLabel();
    // IMSUtilities::FindDeepChild: direct children first.
    static engine::Transform* FindDeepChild(const engine::Transform* parent, std::string_view name);

    const std::shared_ptr<EndlessOffersModel>& Model() const { return _endlessOffersModel; }

private:
    void Unfollow();

    std::shared_ptr<EndlessOffersModel> _endlessOffersModel;
};
