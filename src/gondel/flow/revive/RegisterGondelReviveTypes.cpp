/*
 * Registers the revive offer's enum and components under the names that data files use, tying
 * those names to C++ fields and methods. Two templates hold the field lists that related types
 * share: ReviveScreenFields for the base screen and its two kinds, ReviveFlowFields for the two
 * popup variants. RegisterGondelReviveTypes calls them and then chains on what a single type adds.
 * The strings are the link to the data, so a C++ member can be renamed as long as its string stays
 * the same.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/revive/BackpackReviveScreen.h"
#include "gondel/flow/revive/MomentumPanelReviveScreen.h"
#include "gondel/flow/revive/ReviveFlowView.h"
#include "gondel/flow/revive/ReviveFlowViewV2.h"
#include "gondel/flow/revive/ReviveScreenType.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "gondel/flow/revive/ReviveUpperBannerViewStateHandler.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// A revive screen's template fields, for it and its two kinds.
template <typename T>
engine::TypeBuilder<T> ReviveScreenFields(engine::Types& types, const char* name) {
    // The builder is returned by value so that the caller can chain more fields, as the backpack
    // screen does with its two containers.
    auto builder = types.Component<T>(name);
    builder.Field("delayAfterClosing", &T::delayAfterClosing)
        .Field("onScreenClose", &T::onScreenClose)
        .Field("onScreenShow", &T::onScreenShow)
        .Field("screenType", &T::screenType)
        .Field("_androidHaptics", &T::_androidHaptics)
        .Field("_iosHaptics", &T::_iosHaptics);
    return builder;
}

// The revive popup's template fields and buttons, for both variants.
template <typename T, typename Registration>
Registration& ReviveFlowFields(Registration& registration) {
    // The popup base's fields go in first, and the fields below are chained to what PopupFields
    // returns. A field added here reaches both variants, so both popup classes must have a member
    // of that name or the template does not compile.
    PopupFields<T>(registration)
        .Field("_bannerLocation", &T::_bannerLocation)
        .Field("_headerText", &T::_headerText)
        .Field("_lowerImsBannerViewV2", &T::_lowerImsBannerViewV2)
        .Field("_upperImsBannerParentView", &T::_upperImsBannerParentView)
        .Field("_oneButton", &T::_oneButton)
        .Field("_twoButtons", &T::_twoButtons)
        .Field("_oneButtonGemsText", &T::_oneButtonGemsText)
        .Field("_twoButtonGemsText", &T::_twoButtonGemsText)
        .Field("_screenTemplates", &T::_screenTemplates)
        .Field("_somethingWentWrongText", &T::_somethingWentWrongText)
        .Field("_somethingWentWrongTextContainer", &T::_somethingWentWrongTextContainer)
        .Field("uniqueLevelBgHolder", &T::uniqueLevelBgHolder)
        .Field("_gemsCurrencyPanel", &T::_gemsCurrencyPanel)
        .Field("_coinsCurrencyPanel", &T::_coinsCurrencyPanel)
        .Method("GemsRevivePressed", &T::GemsRevivePressed)
        .Method("RvRevivePressed", &T::RvRevivePressed)
        .Method("PopupClosedClicked", &T::PopupClosedClicked)
        .Method("ShowFirstScreen", &T::ShowFirstScreen);
    return registration;
}

}  // namespace

// The revive offer of a lost match: its screens, its popups and the pre-end-game step.
void RegisterGondelReviveTypes(engine::Types& types) {
    // A new ReviveScreenType needs an entry here too, or data files have no name for it.
    types.Enum<ReviveScreenType>("ReviveScreenType",
                                 {{"GiveOpponentCard", ReviveScreenType::GiveOpponentCard},
                                  {"MomentumPanel", ReviveScreenType::MomentumPanel},
                                  {"AreYouSure", ReviveScreenType::AreYouSure},
                                  {"Backpack", ReviveScreenType::Backpack}});
    // The base screen is registered as a component of its own, so a template can use it directly
    // for a screen without extra fields.
    ReviveScreenFields<ReviveScreenView>(types, "ReviveScreenView");
    ReviveScreenFields<MomentumPanelReviveScreen>(types, "MomentumPanelReviveScreen");
    ReviveScreenFields<BackpackReviveScreen>(types, "BackpackReviveScreen")
        .Field("_twoOrLessGoodsContainer", &BackpackReviveScreen::_twoOrLessGoodsContainer)
        .Field("_threeOrMoreGoodsContainer", &BackpackReviveScreen::_threeOrMoreGoodsContainer);
    types.Component<ReviveUpperBannerViewStateHandler>("ReviveUpperBannerViewStateHandler")
        .Field("_animator", &ReviveUpperBannerViewStateHandler::_animator);
    // The builder is kept in a variable because ReviveFlowFields takes it by non-const reference,
    // to which a temporary cannot bind.
    auto revivePopup = types.Component<ReviveFlowView>("ReviveFlowView");
    ReviveFlowFields<ReviveFlowView>(revivePopup);
    auto revivePopupV2 = types.Component<ReviveFlowViewV2>("ReviveFlowViewV2");
    // The shared fields come first; the about-to-lose screen and its button method exist for this
    // variant alone.
    ReviveFlowFields<ReviveFlowViewV2>(revivePopupV2)
        .Field("_reviveAboutToLoseScreenViewV2", &ReviveFlowViewV2::_reviveAboutToLoseScreenViewV2)
        .Method("PlayerClickedShowGemsReviveFromV2Screen",
                &ReviveFlowViewV2::PlayerClickedShowGemsReviveFromV2Screen);
    // Registered by name alone, with no fields to set from data.
    types.Component<GondelPreEndGameStep>("GondelPreEndGameStep");
}
