/*
 * Registers the lobby tabs with two separate registries: tab statuses go to TabStatusManager,
 * while the enum, data structs and view components go to the engine's type registry passed in. The
 * button classes share one helper for their common fields, and a class with more fields chains
 * them onto what the helper returns.
 */
#include "lobby/tabs/RegisterLobbyTabsTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/AlbumTabStatus.h"
#include "lobby/tabs/BuyPageTabStatus.h"
#include "lobby/tabs/LeaderboardTabButtonView.h"
#include "lobby/tabs/MissionsTabStatus.h"
#include "lobby/tabs/QuarloBuyPageTabStatus.h"
#include "lobby/tabs/TabDataModel.h"
#include "lobby/tabs/TabStatusManager.h"
#include "lobby/tabs/TablesTabStatus.h"
#include "lobby/tabs/TabsButtonViewWithClaimText.h"
#include "lobby/tabs/TabsPanelView.h"
#include "lobby/tabs/TabsScreenView.h"

namespace {

// The template fields of every tab button T.
template <typename T, typename Registration>
Registration& TabButtonFields(Registration&& registration) {
    // Members are looked up through T, and inherited ones are found too: LeaderboardTabButtonView
    // declares none of these itself. The text is independent of the C++ name, so renaming a member
    // leaves its registered name unchanged until the string is edited as well.
    registration.Field("biggerScaleWhenSelected", &T::biggerScaleWhenSelected)
        .Field("comingSoonIcon", &T::comingSoonIcon)
        .Field("lockIcon", &T::lockIcon)
        .Field("longTabNameTopPosition", &T::longTabNameTopPosition)
        .Field("nameHolder", &T::nameHolder)
        .Field("notificationAmountText", &T::notificationAmountText)
        .Field("notificationIcon", &T::notificationIcon)
        .Field("selectedTabIcon", &T::selectedTabIcon)
        .Field("tabIcon", &T::tabIcon)
        .Field("_tabIconAlphaInLockedState", &T::_tabIconAlphaInLockedState)
        .Field("tabNameBottom", &T::tabNameBottom)
        .Field("tabNameTop", &T::tabNameTop)
        .Field("transitionAnimation", &T::transitionAnimation)
        .Field("yPositionSelected", &T::yPositionSelected)
        .Field("yPositionUnselected", &T::yPositionUnselected);
    // The parameter is an lvalue here even when the caller passed a temporary. Such a temporary
    // lives until the end of the caller's full expression, so chaining another Field is fine, but
    // the returned reference must not be stored for later.
    return registration;
}

}  // namespace

// The status registrations are static calls that do not use types; the rest of the function works
// on types alone.
void RegisterLobbyTabsTypes(engine::Types& types) {
    using Tier = TabStatusManager::Tier;
    // This class inherits its tab name from BuyPageTabStatus, so both answer to "IMSBuyPage". They
    // are registered under different tiers, Platform here and Lobby below; keep that difference
    // when changing either line.
    TabStatusManager::RegisterStatus<QuarloBuyPageTabStatus>(Tier::Platform);
    TabStatusManager::RegisterStatus<MissionsTabStatus>(Tier::Lobby);
    TabStatusManager::RegisterStatus<AlbumTabStatus>(Tier::Lobby);
    TabStatusManager::RegisterStatus<BuyPageTabStatus>(Tier::Lobby);
    TabStatusManager::RegisterStatus<TablesTabStatus>(Tier::Lobby);

    // Each text is paired with its enumerator explicitly, so reordering the enumerators does not
    // disturb the names. A new mode needs its own pair here.
    types.Enum<TabsPanelDisplayMode>(
        "TabsPanelDisplayMode",
        {{"ShowAll", TabsPanelDisplayMode::ShowAll},
         {"ShowActiveAndNeighbors", TabsPanelDisplayMode::ShowActiveAndNeighbors},
         {"ShowActiveOnly", TabsPanelDisplayMode::ShowActiveOnly}});
    types.Struct<TabDataSourceModel>("TabDataSourceModel")
        .Field("contentAsset", &TabDataSourceModel::contentAsset)
        .Field("contentBundlePath", &TabDataSourceModel::contentBundlePath)
        .Field("contentIzoneBannerParam", &TabDataSourceModel::contentIzoneBannerParam);
    // T has to be spelled out because the argument does not determine it; the registration's type
    // is deduced.
    TabButtonFields<TabsButtonView>(types.Component<TabsButtonView>("TabsButtonView"));
    // The helper adds the 15 common fields and returns the registration, and _claimText follows as
    // the sixteenth.
    TabButtonFields<TabsButtonViewWithClaimText>(
        types.Component<TabsButtonViewWithClaimText>("TabsButtonViewWithClaimText"))
        .Field("_claimText", &TabsButtonViewWithClaimText::_claimText);
    // This button adds no fields of its own, so the common 15 are the whole registration.
    TabButtonFields<LeaderboardTabButtonView>(
        types.Component<LeaderboardTabButtonView>("LeaderboardTabButtonView"));
    // The tabType value links a tab to its status by name: "Missions" stands for MissionsTabStatus
    // and "Albums" for AlbumTabStatus. Changing a TAB_NAME therefore means changing the tab data
    // too.
    types.Struct<TabDataModel>("TabDataModel")
        .Field("_buttonLockedAsset", &TabDataModel::_buttonLockedAsset)
        .Field("buttonSource", &TabDataModel::buttonSource)
        .Field("screenSource", &TabDataModel::screenSource)
        .Field("tabDisplayName", &TabDataModel::tabDisplayName)
        .Field("tabType", &TabDataModel::tabType)
        .Field("buttonTemplate", &TabDataModel::buttonTemplate);
    types.Component<TabsScreenView>("TabsScreenView")
        .Field("leftSeparator", &TabsScreenView::leftSeparator)
        .Field("rightSeparator", &TabsScreenView::rightSeparator)
        .Field("mainHolder", &TabsScreenView::mainHolder)
        .Field("screenName", &TabsScreenView::screenName);
    // Fields are listed by hand, so a member added to the panel is not registered until it gets a
    // line in this chain.
    types.Component<TabsPanelView>("TabsPanelView")
        .Field("tabButtonGridHolder", &TabsPanelView::tabButtonGridHolder)
        .Field("scrollRect", &TabsPanelView::scrollRect)
        .Field("horizontalScrollSnap", &TabsPanelView::horizontalScrollSnap)
        .Field("tabButtonTemplate", &TabsPanelView::tabButtonTemplate)
        .Field("tabScreenGridHolder", &TabsPanelView::tabScreenGridHolder)
        .Field("tabScreenTemplate", &TabsPanelView::tabScreenTemplate)
        .Field("tabSwitchSoundEffect", &TabsPanelView::tabSwitchSoundEffect)
        .Field("enableDrag", &TabsPanelView::enableDrag)
        .Field("initialIndex", &TabsPanelView::initialIndex)
        .Field("panelDisplayMode", &TabsPanelView::panelDisplayMode)
        .Field("tabsInitializationData", &TabsPanelView::tabsInitializationData);
}
