/*
 * Ties the C++ members of the popup and banner components to the strings they are registered
 * under, so that templates and scenes can refer to them by name. Each type listed here starts with
 * a Component call that yields a builder, and its entries are chained from there. Popups take
 * their common entries from PopupFields, and the asset-bundle kinds go through BundlePopupFields,
 * which adds the content, loader and close entries. The strings are the contract with authored
 * data: a C++ member can be renamed, but a changed string no longer matches what a template holds.
 */
#include "messaging/platform/RegisterMessagingTypes.h"

#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "messaging/banners/IMSBannerGroupViewComponent.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/banners/SimpleFakeBannerView.h"
#include "messaging/banners/TableBannerView.h"
#include "messaging/popups/BuyItemTemplate.h"
#include "messaging/popups/IMSBonusPopup.h"
#include "messaging/popups/IMSBundlePopup.h"
#include "messaging/popups/IMSCashierPopup.h"
#include "messaging/popups/IMSInterstitialPopup.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "messaging/popups/IMSOpenCashierPopup.h"
#include "messaging/popups/IMSOpenTablePopup.h"
#include "messaging/popups/IMSPopup.h"
#include "messaging/popups/IMSTemplatePopup.h"
#include "messaging/popups/IMSVideoPopup.h"
#include "messaging/popups/RegisterIMSDataViewTypes.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// The fields every asset-bundle kind shares with IMSPopup.
template <typename T>
engine::TypeBuilder<T> BundlePopupFields(engine::Types& types, const char* name) {
    // Opens T's own entry, so each popup kind carries the shared fields under its own name. The
    // entries below name members through T, so a T passed in must offer all of them, accessible
    // and with these spellings, or the build fails here.
    auto registration = types.Component<T>(name);
    // The chain runs on what PopupFields returns while the function hands back registration, so
    // both have to write to the same type entry for these additions to count.
    PopupFields<T>(registration)
        .Property(
            "m_content",
            [](const T& popup) { return engine::Ref<engine::GameObject>(popup.Content()); },
            [](T& popup, engine::Ref<engine::GameObject> holder) {
                // The content is registered through accessors instead of a member pointer, which
                // sends each write through SetContent. An empty reference arrives there as a null
                // pointer.
                popup.SetContent(holder.Get());
            })
        .Field("m_close_button", &T::m_close_button)
        .Field("m_loader", &T::m_loader)
        .Method("CloseButtonClicked", &T::CloseButtonClicked)
        .Method("OnBackButtonClicked", &T::OnBackButtonClicked);
    return registration;
}

}  // namespace

void RegisterMessagingTypes(engine::Types& types) {
    BundlePopupFields<IMSPopup>(types, "IMSPopup");
    BundlePopupFields<IMSBundlePopup>(types, "IMSBundlePopup")
        .Method("ButtonClicked", &IMSBundlePopup::ButtonClicked);
    BundlePopupFields<IMSMissionPopup>(types, "IMSMissionPopup");
    BundlePopupFields<IMSBonusPopup>(types, "IMSBonusPopup")
        .Field("lotteryMGAPIndicator", &IMSBonusPopup::lotteryMGAPIndicator)
        .Field("rouletteMGAPIndicator", &IMSBonusPopup::rouletteMGAPIndicator);
    BundlePopupFields<IMSCashierPopup>(types, "IMSCashierPopup")
        .Field("container", &IMSCashierPopup::container);
    BundlePopupFields<IMSOpenCashierPopup>(types, "IMSOpenCashierPopup");
    // The cast names the ButtonClicked that takes an int32_t, since the address of an overloaded
    // method can't be deduced on its own. Changing that parameter's type means changing the cast
    // as well.
    BundlePopupFields<IMSOpenTablePopup>(types, "IMSOpenTablePopup")
        .Method("ButtonClicked", static_cast<void (IMSOpenTablePopup::*)(int32_t)>(
                                     &IMSOpenTablePopup::ButtonClicked));
    // This kind doesn't go through BundlePopupFields, so it gets the PopupFields set without the
    // entries that helper adds, such as m_content.
    auto interstitial = types.Component<IMSInterstitialPopup>("IMSInterstitialPopup");
    PopupFields<IMSInterstitialPopup>(interstitial);
    // The video popup also bypasses BundlePopupFields, so it has to list m_loader itself. An entry
    // added to that helper won't reach this popup, the interstitial or the template popup.
    auto video = types.Component<IMSVideoPopup>("IMSVideoPopup");
    PopupFields<IMSVideoPopup>(video)
        .Field("m_loader", &IMSVideoPopup::m_loader)
        .Field("m_player", &IMSVideoPopup::m_player)
        .Field("m_videoContent", &IMSVideoPopup::m_videoContent);

    // The numbered offer parents are separate members rather than a list, so a fifth one would
    // need its own member and its own line here.
    auto picture = types.Component<IMSTemplatePopup>("IMSTemplatePopup");
    PopupFields<IMSTemplatePopup>(picture)
        .Field("closeImage", &IMSTemplatePopup::closeImage)
        .Field("m_assetBundleContent", &IMSTemplatePopup::m_assetBundleContent)
        .Field("m_bonus_template_parent", &IMSTemplatePopup::m_bonus_template_parent)
        .Field("m_buy_item_template_parent", &IMSTemplatePopup::m_buy_item_template_parent)
        .Field("m_template_1_offer_parent", &IMSTemplatePopup::m_template_1_offer_parent)
        .Field("m_template_2_offer_parent", &IMSTemplatePopup::m_template_2_offer_parent)
        .Field("m_template_3_offer_parent", &IMSTemplatePopup::m_template_3_offer_parent)
        .Field("m_template_4_offer_parent", &IMSTemplatePopup::m_template_4_offer_parent)
        .Field("noTemplateButton", &IMSTemplatePopup::noTemplateButton)
        .Field("noThanksBtn", &IMSTemplatePopup::noThanksBtn)
        .Field("popupImage", &IMSTemplatePopup::popupImage)
        .Field("m_timer_text", &IMSTemplatePopup::m_timer_text)
        .Method("OnClick", &IMSTemplatePopup::OnClick)
        .Method("OnDirectBuy", &IMSTemplatePopup::OnDirectBuy)
        .Method("OnCloseClick", &IMSTemplatePopup::OnCloseClick)
        .Method("ManageTimer", &IMSTemplatePopup::ManageTimer)
        .Method("StartTimeoutCheck", &IMSTemplatePopup::StartTimeoutCheck);

    // PopulateTemplate passes over an empty m_coins and empty entries in m_buttons, so a template
    // may leave them unset. COINS_PREFIX is a compile-time constant and can't be authored.
    types.Component<BuyItemTemplate>("BuyItemTemplate")
        .Field("m_buttons", &BuyItemTemplate::m_buttons)
        .Field("m_coins", &BuyItemTemplate::m_coins);
    using BannerView = QuarloIMSBannerView;
    // _location needs accessors because the view hands it out as an optional: an unset location
    // reads as the fallback text, and a write passes a string, never a missing value. The four _on
    // entries have strings that differ from their C++ names, so keep the string when renaming a
    // member. The Pause and Resume strings differ in more than the verb, Banners against Banner,
    // and each has to be used as spelled.
    types.Component<BannerView>("QuarloIMSBannerView")
        .Property(
            "_location", [](const BannerView& view) { return view.Location().value_or(""); },
            [](BannerView& view, std::string location) { view.SetLocation(std::move(location)); })
        .Field("_clickProtectionDelay", &BannerView::_clickProtectionDelay)
        .Field("_index", &BannerView::_index)
        .Field("_popupAddMode", &BannerView::_popupAddMode)
        .Field("_enableClickingInScrollBanner", &BannerView::_enableClickingInScrollBanner)
        .Field("_enableScroll", &BannerView::_enableScroll)
        .Field("_showLastConfiguredAsDefault", &BannerView::_showLastConfiguredAsDefault)
        .Field("_loaderTemplate", &BannerView::_loaderTemplate)
        .Field("ExpandToChildSize", &BannerView::ExpandToChildSize)
        .Property("_onBannerDataArrived", &BannerView::OnBannerDataArrived)
        .Property("_onBannerLoaded", &BannerView::OnBannerLoaded)
        .Property("_onNoBanner", &BannerView::OnNoBanner)
        .Property("_onTimerExpired", &BannerView::OnTimerExpired)
        .Method("SetScrollGroupFlag", &BannerView::SetScrollGroupFlag)
        .Method("PauseBannersListeningToModelChanges",
                &BannerView::PauseBannersListeningToModelChanges)
        .Method("ResumeBannerListeningToModelChanges",
                &BannerView::ResumeBannerListeningToModelChanges);

    // _location is a plain member here and registered as a Field, unlike the entry of the same
    // name on QuarloIMSBannerView.
    types.Component<SimpleFakeBannerView>("SimpleFakeBannerView")
        .Field("_button", &SimpleFakeBannerView::_button)
        .Field("_bannerExistVisualIndication", &SimpleFakeBannerView::_bannerExistVisualIndication)
        .Field("_location", &SimpleFakeBannerView::_location)
        .Method("OnClick", &SimpleFakeBannerView::OnClick);

    // A method taken off this list still compiles and can be called from C++, but it can no longer
    // be found under its string.
    types.Component<TableBannerView>("TableBannerView")
        .Field("m_banner1", &TableBannerView::m_banner1)
        .Field("m_banner2", &TableBannerView::m_banner2)
        .Field("m_bannersHolder", &TableBannerView::m_bannersHolder)
        .Field("m_closeBanner", &TableBannerView::m_closeBanner)
        .Field("m_mission", &TableBannerView::m_mission)
        .Field("m_quest", &TableBannerView::m_quest)
        .Field("m_missionParent", &TableBannerView::m_missionParent)
        .Field("m_questParent", &TableBannerView::m_questParent)
        .Method("Init", &TableBannerView::Init)
        .Method("ResetAll", &TableBannerView::ResetAll)
        .Method("HandleMissionPanel", &TableBannerView::HandleMissionPanel)
        .Method("HandleQuestPanel", &TableBannerView::HandleQuestPanel)
        .Method("EndGame", &TableBannerView::EndGame)
        .Method("Button_CloseTooltip", &TableBannerView::Button_CloseTooltip);

    types.Component<IMSBannerGroupViewComponent>("IMSBannerGroupViewComponent")
        .Field("_location", &IMSBannerGroupViewComponent::_location)
        .Field("_resizeBanners", &IMSBannerGroupViewComponent::_resizeBanners);

    using Carousel = IMSRotatingBannerView;
    // The alias only shortens the member pointers; the string keeps the full class name. Casing
    // and prefixes vary among these strings, as in m_IMSBannerTemplate beside
    // m_indication_point_Template, so copy them exactly.
    types.Component<Carousel>("IMSRotatingBannerView")
        .Field("autoScrollDelay", &Carousel::autoScrollDelay)
        .Field("autoScrollDirection", &Carousel::autoScrollDirection)
        .Field("autoScrollEnabled", &Carousel::autoScrollEnabled)
        .Field("autoScrollIntervalDuration", &Carousel::autoScrollIntervalDuration)
        .Field("ease", &Carousel::ease)
        .Field("m_activeBanners", &Carousel::m_activeBanners)
        .Field("m_curr", &Carousel::m_curr)
        .Field("m_default_banner", &Carousel::m_default_banner)
        .Field("m_default_banner_action", &Carousel::m_default_banner_action)
        .Field("m_IMSBannerTemplate", &Carousel::m_IMSBannerTemplate)
        .Field("m_indication_point_Template", &Carousel::m_indication_point_Template)
        .Field("m_indicationPoints_holder", &Carousel::m_indicationPoints_holder)
        .Field("m_IndicationPointsYOffset", &Carousel::m_IndicationPointsYOffset)
        .Field("m_location_prefix", &Carousel::m_location_prefix)
        .Field("m_next", &Carousel::m_next)
        .Field("m_prev", &Carousel::m_prev)
        .Field("m_storageBanners", &Carousel::m_storageBanners)
        .Field("moveDuration", &Carousel::moveDuration)
        .Field("shiftOffset", &Carousel::shiftOffset)
        .Method("OnPointerDown", &Carousel::OnPointerDown)
        .Method("OnPointerUp", &Carousel::OnPointerUp)
        .Method("InitBannersView", &Carousel::InitBannersView)
        .Method("KillScrollTween", &Carousel::KillScrollTween)
        .Method("OnMoveComplete", &Carousel::OnMoveComplete);
#ifdef GONDEL_DEV_TOOLS
    // Runs only when GONDEL_DEV_TOOLS is defined, the switch that also guards BundleViewerView.
    // Templates for other builds can't rely on the types this call adds.
    RegisterIMSDataViewTypes(types);
#endif
}
