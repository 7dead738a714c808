#include "lobby/views/RegisterLobbyViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/EnergyProgressBar.h"
#include "lobby/views/FakePopupView.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/GondelClaimBonusPopupView.h"
#include "lobby/views/GondelLobbyCurrencyBalanceView.h"
#include "lobby/views/LeaderboardTabTracker.h"
#include "lobby/views/LobbyAvatarPanel.h"
#include "lobby/views/LobbyEnergyBalanceView.h"
#include "lobby/views/LobbyExamplePlayButtonView.h"
#include "lobby/views/LobbyLeaderboardStandingsPanelView.h"
#include "lobby/views/LobbyProfile.h"
#include "lobby/views/LobbyProfilePopup.h"
#include "lobby/views/LobbyProfileRevampedPopup.h"
#include "lobby/views/LobbyShieldBalanceView.h"
#include "lobby/views/ProfileSubpageFlatAvatarSelection.h"
#include "lobby/views/ProfileSubpageUserData.h"
#include "lobby/views/QuarloFlatAvatarSelectionPopup.h"
#include "lobby/views/QuarloLobbyProgressBar.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "lobby/views/RaceGroupViewComponent.h"
#include "lobby/views/SwipeHandler.h"
#include "lobby/views/TabTablesTableView.h"
#include "lobby/views/TapEffect.h"
#include "lobby/views/UserAvatarView.h"
#include "platform/widgets/BalanceRoller.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/NestedScrollRect.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// The currency view's template fields and the lobby layer's, for every
// lobby balance view T.
template <typename T, typename Registration>
Registration& LobbyBalanceFields(Registration& registration) {
    registration.Field("balanceText", &T::balanceText)
        .Field("showLastSeenBalanceOnInit", &T::showLastSeenBalanceOnInit)
        .Field("overrideShowLastSeenWhenDecreased", &T::overrideShowLastSeenWhenDecreased)
        .Field("updateUsingAnimations", &T::updateUsingAnimations)
        .Field("CurrencyType", &T::CurrencyType)
        .Field("preAnimationDelay", &T::preAnimationDelay)
        .Field("defaultAnimationDuration", &T::defaultAnimationDuration)
        .Field("differenceToDuration", &T::differenceToDuration)
        .Field("_lobbyManagerState", &T::_lobbyManagerState)
        .Field("_audioClipOnUpdateByAnimation", &T::_audioClipOnUpdateByAnimation)
        .Field("_overrideShouldShowLastBalance", &T::_overrideShouldShowLastBalance)
        .Method("UpdateBalance", &T::UpdateBalance);
    return registration;
}

template <typename T, typename Registration>
Registration& EnergyBalanceFields(Registration& registration) {
    LobbyBalanceFields<T>(registration)
        .Field("_progressBar", &T::_progressBar)
        .Field("_errorBox", &T::_errorBox)
        .Field("_timerText", &T::_timerText)
        .Field("_tryAgainButton", &T::_tryAgainButton)
        .Field("_energyToReceiveText", &T::_energyToReceiveText)
        .Field("_errorText", &T::_errorText)
        .Field("_swapToCapTriggerText", &T::_swapToCapTriggerText)
        .Field("_swapToTimerTriggerText", &T::_swapToTimerTriggerText)
        .Field("_energyIncreasedTriggerText", &T::_energyIncreasedTriggerText)
        .Field("_animFullTriggerText", &T::_animFullTriggerText)
        .Field("_showTimerStateName", &T::_showTimerStateName)
        .Field("_hideTimerStateName", &T::_hideTimerStateName)
        .Field("_timerAnimatorLayerName", &T::_timerAnimatorLayerName);
    return registration;
}

void RegisterBalanceViews(engine::Types& types) {
    types.Enum<LobbyManagerState>(
        "LobbyManagerState",
        {{"PostLogin", LobbyManagerState::PostLogin},
         {"ReturnToLobby", LobbyManagerState::ReturnToLobby},
         {"LobbyInitializedPostLogin", LobbyManagerState::LobbyInitializedPostLogin}});
    auto lobby = types.Component<LobbyCurrencyBalanceView>("LobbyCurrencyBalanceView");
    LobbyBalanceFields<LobbyCurrencyBalanceView>(lobby);
    auto gondel = types.Component<GondelLobbyCurrencyBalanceView>("GondelLobbyCurrencyBalanceView");
    LobbyBalanceFields<GondelLobbyCurrencyBalanceView>(gondel);
    auto energy = types.Component<EnergyBalanceView>("EnergyBalanceView");
    EnergyBalanceFields<EnergyBalanceView>(energy);
    auto lobbyEnergy = types.Component<LobbyEnergyBalanceView>("LobbyEnergyBalanceView");
    EnergyBalanceFields<LobbyEnergyBalanceView>(lobbyEnergy);
    auto shields = types.Component<LobbyShieldBalanceView>("LobbyShieldBalanceView");
    LobbyBalanceFields<LobbyShieldBalanceView>(shields)
        .Field("_shieldIcons", &LobbyShieldBalanceView::_shieldIcons)
        .Field("_delayBetweenShieldsAnimation",
               &LobbyShieldBalanceView::_delayBetweenShieldsAnimation);
    types.Component<QuarloLobbyProgressBar>("QuarloLobbyProgressBar")
        .Field("percentageProgressBar", &QuarloLobbyProgressBar::percentageProgressBar)
        .Field("_ease", &QuarloLobbyProgressBar::_ease)
        .Field("progressBar", &QuarloLobbyProgressBar::progressBar)
        .Field("progressBarFillDuration", &QuarloLobbyProgressBar::progressBarFillDuration)
        .Method("UpdateProgressBarFreeText", &QuarloLobbyProgressBar::UpdateProgressBarFreeText);
    types.Component<EnergyProgressBar>("EnergyProgressBar")
        .Field("progressBar", &EnergyProgressBar::progressBar)
        .Field("progressBarFillDuration", &EnergyProgressBar::progressBarFillDuration)
        .Field("progressionText", &EnergyProgressBar::progressionText);
}

void RegisterSmallComponents(engine::Types& types) {
    types.Component<TapEffect>("TapEffect")
        .Field("animationDuration", &TapEffect::animationDuration)
        .Field("AnimationEase", &TapEffect::AnimationEase)
        .Field("doubleTapInterval", &TapEffect::doubleTapInterval)
        .Field("tapScaleFactor", &TapEffect::tapScaleFactor);
    types.Component<SwipeHandler>("SwipeHandler");
    types.Component<TabTablesTableView>("TabTablesTableView")
        .Field("buyIn", &TabTablesTableView::buyIn)
        .Field("tableID", &TabTablesTableView::tableID)
        .Method("ButtonClicked", &TabTablesTableView::ButtonClicked);
    auto fake = types.Component<FakePopupView>("FakePopupView");
    PopupFields<FakePopupView>(fake);
    types.Component<LeaderboardTabTracker>("LeaderboardTabTracker");
    using Standings = LobbyLeaderboardStandingsPanelView;
    types.Component<Standings>("LobbyLeaderboardStandingsPanelView")
        .Field("_animationClip", &Standings::_animationClip)
        .Field("_fakeBlurAnimationHolder", &Standings::_fakeBlurAnimationHolder)
        .Field("_fakeBlurAnimator", &Standings::_fakeBlurAnimator)
        .Field("_userBalanceRoller", &Standings::_userBalanceRoller)
        .Field("_delayBeforeUpdatingStanding", &Standings::_delayBeforeUpdatingStanding)
        .Field("_playSFX", &Standings::_playSFX);
}

// The avatar grid's cell and tabs, the selection popup and the profile's
// avatar page.
void RegisterAvatarSelection(engine::Types& types) {
    using Tab = QuarloFlatAvatarSelectionTabView;
    types.Struct<Tab>("QuarloFlatAvatarSelectionTabView")
        .Field("ActiveObject", &Tab::ActiveObject)
        .Field("InactiveObject", &Tab::InactiveObject)
        .Field("Key", &Tab::Key);
    using Cell = QuarloSelectableFlatAvatarView;
    types.Component<Cell>("QuarloSelectableFlatAvatarView")
        .Field("_button", &Cell::_button)
        .Field("_flatAvatarView", &Cell::_flatAvatarView)
        .Field("_selectedCheckbox", &Cell::_selectedCheckbox)
        .Field("_selectedColor", &Cell::_selectedColor)
        .Field("boxBgImage", &Cell::boxBgImage)
        .Field("glow", &Cell::glow)
        .Field("selectedBgColor", &Cell::selectedBgColor);
    auto popup = types.Component<QuarloFlatAvatarSelectionPopup>("QuarloFlatAvatarSelectionPopup");
    AvatarSelectionPopupFields<QuarloFlatAvatarSelectionPopup>(popup);
    using Page = ProfileSubpageFlatAvatarSelection;
    types.Component<Page>("ProfileSubpageFlatAvatarSelection")
        .Field("_mainCanvasGroup", &Page::_mainCanvasGroup)
        .Field("_selectableAvatarParent", &Page::_selectableAvatarParent)
        .Field("_selectableAvatarTemplate", &Page::_selectableAvatarTemplate)
        .Field("_tabs", &Page::_tabs)
        .Field("_userAvatarView", &Page::_userAvatarView);
}

// The fields and page buttons' methods of both holders of the profile's
// pages.
template <typename T, typename Registration>
Registration& ProfilePagesFields(Registration& registration) {
    registration.Field("_infoHeader", &T::_infoHeader)
        .Field("_avatarHeader", &T::_avatarHeader)
        .Field("_infoBody", &T::_infoBody)
        .Field("_avatarBody", &T::_avatarBody)
        .Field("_nestedScrollRect", &T::_nestedScrollRect)
        .Field("_toInfoAnimatorTrigger", &T::_toInfoAnimatorTrigger)
        .Field("_toAvatarAnimatorTrigger", &T::_toAvatarAnimatorTrigger)
        .Field("_hapticPresetForTabSwitching", &T::_hapticPresetForTabSwitching)
        .Method("SwitchToInfo", &T::SwitchToInfo)
        .Method("SwitchToAvatar", &T::SwitchToAvatar);
    return registration;
}

// The profile: its two pages, the popups around them or holding them and
// the info page.
void RegisterProfile(engine::Types& types) {
    auto pages = types.Component<LobbyProfile>("LobbyProfile");
    ProfilePagesFields<LobbyProfile>(pages);
    auto popup = types.Component<LobbyProfilePopup>("LobbyProfilePopup");
    ProfilePagesFields<LobbyProfilePopup>(PopupFields<LobbyProfilePopup>(popup));
    auto revamped = types.Component<LobbyProfileRevampedPopup>("LobbyProfileRevampedPopup");
    PopupFields<LobbyProfileRevampedPopup>(revamped).Field(
        "_lobbyProfile", &LobbyProfileRevampedPopup::_lobbyProfile);
    types.Component<ProfileSubpageUserData>("ProfileSubpageUserData")
        .Field("nameEditor", &ProfileSubpageUserData::nameEditor)
        .Field("userName", &ProfileSubpageUserData::userName)
        .Field("userBalance", &ProfileSubpageUserData::userBalance)
        .Field("userLevelText", &ProfileSubpageUserData::userLevelText)
        .Field("userStatsHolder", &ProfileSubpageUserData::userStatsHolder)
        .Method("OpenNameEditor", &ProfileSubpageUserData::OpenNameEditor);
}

}  // namespace

void RegisterLobbyViewTypes(engine::Types& types) {
    RegisterBalanceViews(types);
    types.Component<RaceGroupViewComponent>("RaceGroupViewComponent");
    types.Component<FlatAvatarView>("FlatAvatarView")
        .Field("avatarImage", &FlatAvatarView::avatarImage);
    auto awarded = types.Component<BonusAwardedPopupView>("BonusAwardedPopupView");
    PopupFields<BonusAwardedPopupView>(awarded)
        .Field("quarloGoodsPanelHolder", &BonusAwardedPopupView::quarloGoodsPanelHolder)
        .Field("button", &BonusAwardedPopupView::button)
        .Field("ctaText", &BonusAwardedPopupView::ctaText);
    auto gondel = types.Component<GondelClaimBonusPopupView>("GondelClaimBonusPopupView");
    PopupFields<GondelClaimBonusPopupView>(gondel)
        .Field("quarloGoodsPanelHolder", &GondelClaimBonusPopupView::quarloGoodsPanelHolder)
        .Field("button", &GondelClaimBonusPopupView::button)
        .Field("ctaText", &GondelClaimBonusPopupView::ctaText)
        .Field("_goodsPanelView", &GondelClaimBonusPopupView::_goodsPanelView)
        .Method("ButtonClicked", &GondelClaimBonusPopupView::ButtonClicked);
    RegisterSmallComponents(types);
    types.Component<UserAvatarView>("UserAvatarView")
        .Field("gondelFlatAvatar", &UserAvatarView::gondelFlatAvatar)
        .Field("userNameText", &UserAvatarView::userNameText);
    types.Component<LobbyAvatarPanel>("LobbyAvatarPanel")
        .Method("OnButtonClick", &LobbyAvatarPanel::OnButtonClick);
    RegisterAvatarSelection(types);
    RegisterProfile(types);
    using ExamplePlay = LobbyExamplePlayButtonView;
    types.Component<ExamplePlay>("LobbyExamplePlayButtonView")
        .Field("_showEntryCost", &ExamplePlay::_showEntryCost)
        .Field("_entryCostText", &ExamplePlay::_entryCostText)
        .Field("loadBuyInSprite", &ExamplePlay::loadBuyInSprite)
        .Field("showLevelOnButton", &ExamplePlay::showLevelOnButton);
}
