/*
 * Publishes the lobby's C++ views, enums and one struct to the engine's type registry by string
 * name, so that templates can name a class and set its fields or refer to its methods.
 * RegisterLobbyViewTypes is the sole way in and calls the grouped functions of the unnamed
 * namespace, which hold no state of their own. Field lists shared by several classes sit in helper
 * templates that add to a registration and return it, so a caller can stack helpers and then chain
 * the class's own fields. The strings are the contract with the templates and the member pointers
 * the contract with the C++ classes. Renaming a member therefore breaks the build here, while
 * changing a string compiles and only breaks templates that use it.
 */
#include "lobby/views/RegisterLobbyViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/views/AdHocMissionViewHolder.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/DailyBonusButtonView.h"
#include "lobby/views/DailyBonusDayView.h"
#include "lobby/views/DailyBonusPopupView.h"
#include "lobby/views/EnergyProgressBar.h"
#include "lobby/views/FakePopupView.h"
#include "lobby/views/FeaturePriorityView.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/GondelClaimBonusPopupView.h"
#include "lobby/views/GondelDailyBonusDayView.h"
#include "lobby/views/GondelLobbyCurrencyBalanceView.h"
#include "lobby/views/HapticsSettingsToggleView.h"
#include "lobby/views/LeaderboardTabTracker.h"
#include "lobby/views/LobbyAvatarPanel.h"
#include "lobby/views/LobbyEnergyBalanceView.h"
#include "lobby/views/LobbyExamplePlayButtonView.h"
#include "lobby/views/LobbyHourlyBonusView.h"
#include "lobby/views/LobbyLeaderboardStandingsPanelView.h"
#include "lobby/views/LobbyPlayButtonReminder.h"
#include "lobby/views/LobbyProfile.h"
#include "lobby/views/LobbyProfilePopup.h"
#include "lobby/views/LobbyProfileRevampedPopup.h"
#include "lobby/views/LobbyShieldBalanceView.h"
#include "lobby/views/MenuPanelButtonSocialNotificationComponent.h"
#include "lobby/views/MenuPanelContactUsButtonView.h"
#include "lobby/views/MenuPanelDailyBonusButtonView.h"
#include "lobby/views/MenuPanelFAQsButtonView.h"
#include "lobby/views/MenuPanelPopupCloser.h"
#include "lobby/views/MenuPanelSendLogsButtonView.h"
#include "lobby/views/MenuPanelSettingsButtonView.h"
#include "lobby/views/MenuPanelSocialPanelView.h"
#include "lobby/views/MenuPanelSupportButtonView.h"
#include "lobby/views/MenuPanelTutorialButtonView.h"
#include "lobby/views/MenuPanelView.h"
#include "lobby/views/MusicSettingsToggleView.h"
#include "lobby/views/NotificationsSettingsToggleView.h"
#include "lobby/views/OpenLanguageSelectionButtonView.h"
#include "lobby/views/OpenMenuPanelButton.h"
#include "lobby/views/OpenSocialConnectButtonView.h"
#include "lobby/views/OpenSocialPopupView.h"
#include "lobby/views/ProfileSubpageFlatAvatarSelection.h"
#include "lobby/views/ProfileSubpageUserData.h"
#include "lobby/views/QuarloFlatAvatarSelectionPopup.h"
#include "lobby/views/QuarloLobbyProgressBar.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "lobby/views/RaceGroupViewComponent.h"
#include "lobby/views/SettingsPopupView.h"
#include "lobby/views/SideBannersPositionAdjuster.h"
#include "lobby/views/SocialConnectButtonView.h"
#include "lobby/views/SocialConnectFailedPopupView.h"
#include "lobby/views/SocialConnectPopupView.h"
#include "lobby/views/SocialDisconnectPopupView.h"
#include "lobby/views/SoundSettingsToggleView.h"
#include "lobby/views/SupportPopupView.h"
#include "lobby/views/SwipeHandler.h"
#include "lobby/views/TabTablesTableView.h"
#include "lobby/views/TapEffect.h"
#include "lobby/views/TermsOfServiceButtonView.h"
#include "lobby/views/UserAvatarView.h"
#include "lobby/views/UserDataPromptView.h"
#include "messaging/views/RegisterMessagingViewTypes.h"
#include "messaging/views/RewardedVideoButtonView.h"
#include "missions/views/ChallengesMainPanelView.h"
#include "platform/audio/HapticPresetKind.h"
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
    // T is given explicitly by the caller and Registration is deduced from the argument. The
    // members are looked up in T when the helper is instantiated, so a class that lacks one of
    // them, or hides it from this code, fails to compile rather than failing when a template is
    // loaded. The leading underscores are part of the template names and do not mean the members
    // are private.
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
    // Handing back the same registration lets callers go on chaining: the shield view adds its two
    // own fields directly to this result.
    return registration;
}

// The energy layer on top of the balance layer. It calls LobbyBalanceFields itself, so a caller
// must use this helper instead of that one, not after it. EnergyBalanceView ends up with 11
// balance fields, 13 energy fields and the UpdateBalance method, 24 fields in all.
template <typename T, typename Registration>
Registration& EnergyBalanceFields(Registration& registration) {
    // The inner call's return value can be ignored here only because the chain continues on the
    // reference it returns, which is the registration passed in.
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
    // Returned for chaining like the other helpers, though both present callers add nothing
    // further.
    return registration;
}

// No call here passes a base class to the registry, so each concrete balance view gets the full
// field list again under its own name. A new balance view needs its own Component call and the
// matching helper; registering a class it derives from is not a substitute for that in this
// scheme.
void RegisterBalanceViews(engine::Types& types) {
    // Each name is paired by hand with its enumerator. A state added to the C++ enum has no name
    // in the registry until it gets an entry here, and the compiler does not point out the gap.
    // The balance views that follow have the _lobbyManagerState field.
    types.Enum<LobbyManagerState>(
        "LobbyManagerState",
        {{"PostLogin", LobbyManagerState::PostLogin},
         {"ReturnToLobby", LobbyManagerState::ReturnToLobby},
         {"LobbyInitializedPostLogin", LobbyManagerState::LobbyInitializedPostLogin}});
    // The registration is kept in a named variable because the helpers take a non-const lvalue
    // reference, which cannot bind to a temporary. Classes without a helper chain straight from
    // the Component call instead.
    auto lobby = types.Component<LobbyCurrencyBalanceView>("LobbyCurrencyBalanceView");
    LobbyBalanceFields<LobbyCurrencyBalanceView>(lobby);
    // Same list as the view above and nothing more. The separate registration is what gives this
    // class its own template name.
    auto gondel = types.Component<GondelLobbyCurrencyBalanceView>("GondelLobbyCurrencyBalanceView");
    LobbyBalanceFields<GondelLobbyCurrencyBalanceView>(gondel);
    auto energy = types.Component<EnergyBalanceView>("EnergyBalanceView");
    EnergyBalanceFields<EnergyBalanceView>(energy);
    // Has the same 24 fields as EnergyBalanceView but is bound through its own type, so a field
    // that only one of the two should have must be chained after the helper call, not added inside
    // it.
    auto lobbyEnergy = types.Component<LobbyEnergyBalanceView>("LobbyEnergyBalanceView");
    EnergyBalanceFields<LobbyEnergyBalanceView>(lobbyEnergy);
    auto shields = types.Component<LobbyShieldBalanceView>("LobbyShieldBalanceView");
    // The shield view takes the plain balance layer, not the energy one, and then its two own
    // fields: 11 + 2 = 13.
    LobbyBalanceFields<LobbyShieldBalanceView>(shields)
        .Field("_shieldIcons", &LobbyShieldBalanceView::_shieldIcons)
        .Field("_delayBetweenShieldsAnimation",
               &LobbyShieldBalanceView::_delayBetweenShieldsAnimation);
    // The two bars below share the names progressBar and progressBarFillDuration but no helper. A
    // change to one list does not reach the other, and a shared field has to be edited in both.
    types.Component<QuarloLobbyProgressBar>("QuarloLobbyProgressBar")
        .Field("percentageProgressBar", &QuarloLobbyProgressBar::percentageProgressBar)
        .Field("_ease", &QuarloLobbyProgressBar::_ease)
        .Field("progressBar", &QuarloLobbyProgressBar::progressBar)
        .Field("progressBarFillDuration", &QuarloLobbyProgressBar::progressBarFillDuration)
        .Method("UpdateProgressBarFreeText", &QuarloLobbyProgressBar::UpdateProgressBarFreeText);
    // Differs from the bar above in having progressionText and in exposing no method by name.
    types.Component<EnergyProgressBar>("EnergyProgressBar")
        .Field("progressBar", &EnergyProgressBar::progressBar)
        .Field("progressBarFillDuration", &EnergyProgressBar::progressBarFillDuration)
        .Field("progressionText", &EnergyProgressBar::progressionText);
}

// Small unrelated views, most of which need no shared helper. Their order carries no dependency
// that can be seen in these calls.
void RegisterSmallComponents(engine::Types& types) {
    types.Component<TapEffect>("TapEffect")
        .Field("animationDuration", &TapEffect::animationDuration)
        .Field("AnimationEase", &TapEffect::AnimationEase)
        .Field("doubleTapInterval", &TapEffect::doubleTapInterval)
        .Field("tapScaleFactor", &TapEffect::tapScaleFactor);
    // Registered by name alone: a template can name the component, but this registration offers it
    // no fields to set.
    types.Component<SwipeHandler>("SwipeHandler");
    // ButtonClicked is published with Method, so it can be referred to by this string. Overloading
    // it in the class would make the address taken here ambiguous unless the parameter type of
    // Method selects one.
    types.Component<TabTablesTableView>("TabTablesTableView")
        .Field("buyIn", &TabTablesTableView::buyIn)
        .Field("tableID", &TabTablesTableView::tableID)
        .Method("ButtonClicked", &TabTablesTableView::ButtonClicked);
    // Has the common popup fields and nothing of its own, so the helper's result is not used.
    auto fake = types.Component<FakePopupView>("FakePopupView");
    PopupFields<FakePopupView>(fake);
    types.Component<LeaderboardTabTracker>("LeaderboardTabTracker");
    using Standings = LobbyLeaderboardStandingsPanelView;
    // The alias shortens only the C++ side. The registered string stays the full class name, and
    // renaming the alias changes nothing for templates.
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
    // Registered with Struct, not Component: a tab is a value described by its fields, not a
    // component named by a template. It comes ahead of the popup and the page, which both have a
    // field for their tabs.
    types.Struct<Tab>("QuarloFlatAvatarSelectionTabView")
        .Field("ActiveObject", &Tab::ActiveObject)
        .Field("InactiveObject", &Tab::InactiveObject)
        .Field("Key", &Tab::Key);
    using Cell = QuarloSelectableFlatAvatarView;
    // Names with and without a leading underscore are mixed in this class. Each string repeats its
    // member's spelling exactly, so "_selectedColor" and "selectedBgColor" are not interchangeable
    // in style.
    types.Component<Cell>("QuarloSelectableFlatAvatarView")
        .Field("_button", &Cell::_button)
        .Field("_flatAvatarView", &Cell::_flatAvatarView)
        .Field("_selectedCheckbox", &Cell::_selectedCheckbox)
        .Field("_selectedColor", &Cell::_selectedColor)
        .Field("boxBgImage", &Cell::boxBgImage)
        .Field("glow", &Cell::glow)
        .Field("selectedBgColor", &Cell::selectedBgColor);
    auto popup = types.Component<QuarloFlatAvatarSelectionPopup>("QuarloFlatAvatarSelectionPopup");
    // This helper lives in the header because the games register popups derived from this one with
    // it too. It already applies PopupFields, so that must not be called here as well. A field
    // added to it reaches those popups at the same time.
    AvatarSelectionPopupFields<QuarloFlatAvatarSelectionPopup>(popup);
    using Page = ProfileSubpageFlatAvatarSelection;
    // The page has its own list and does not use the popup's helper. The names look alike but
    // differ: the popup uses "tabs" and "selectableAvatarParent", the page "_tabs" and
    // "_selectableAvatarParent". A template fragment copied from one to the other needs its field
    // names changed.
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
    // Both holders must offer these eight fields and two methods under the same names, since this
    // one list is instantiated for each of them. The pair SwitchToInfo and SwitchToAvatar is
    // published by name next to the two animator trigger fields for the same two directions.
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
    // Gives back the registration it was given, like the other helpers here.
    return registration;
}

// The profile: its two pages, the popups around them or holding them and
// the info page.
void RegisterProfile(engine::Types& types) {
    // The holder that is not a popup: it gets the page fields without the popup fields.
    auto pages = types.Component<LobbyProfile>("LobbyProfile");
    ProfilePagesFields<LobbyProfile>(pages);
    auto popup = types.Component<LobbyProfilePopup>("LobbyProfilePopup");
    // The inner call runs first and adds the popup fields, then the page fields go onto the
    // registration it returns. This nesting works because PopupFields returns an lvalue reference,
    // which the outer helper's parameter requires.
    ProfilePagesFields<LobbyProfilePopup>(PopupFields<LobbyProfilePopup>(popup));
    auto revamped = types.Component<LobbyProfileRevampedPopup>("LobbyProfileRevampedPopup");
    // Unlike LobbyProfilePopup, this popup does not repeat the page fields. It has a single
    // _lobbyProfile field beside the popup ones, so page settings belong to the LobbyProfile
    // registration and a new page field needs no change here.
    PopupFields<LobbyProfileRevampedPopup>(revamped).Field(
        "_lobbyProfile", &LobbyProfileRevampedPopup::_lobbyProfile);
    // The info page's registration is separate from that of its holders, so its fields are set on
    // this component, not on LobbyProfile or the popups.
    types.Component<ProfileSubpageUserData>("ProfileSubpageUserData")
        .Field("nameEditor", &ProfileSubpageUserData::nameEditor)
        .Field("userName", &ProfileSubpageUserData::userName)
        .Field("userBalance", &ProfileSubpageUserData::userBalance)
        .Field("userLevelText", &ProfileSubpageUserData::userLevelText)
        .Field("userStatsHolder", &ProfileSubpageUserData::userStatsHolder)
        .Method("OpenNameEditor", &ProfileSubpageUserData::OpenNameEditor);
}

// The timed bonuses' lobby widgets and popup, the side menu with its
// entries, and the settings popup with its toggles.
template <typename T, typename Registration>
Registration& DayViewFields(Registration& registration) {
    // The 21 fields common to both day views. The three BIG_DAY_ names look like constants but are
    // registered as fields like the rest, so a template can give its own values and the C++
    // defaults are not the last word.
    registration.Field("dayViewIndex", &T::dayViewIndex)
        .Field("title", &T::title)
        .Field("titleBGImage", &T::titleBGImage)
        .Field("selectedIndication", &T::selectedIndication)
        .Field("claimButton", &T::claimButton)
        .Field("collectedGroup", &T::collectedGroup)
        .Field("_innerGlow", &T::_innerGlow)
        .Field("quarloGoodsPanelHolder", &T::quarloGoodsPanelHolder)
        .Field("extraImage", &T::extraImage)
        .Field("extraBGImage", &T::extraBGImage)
        .Field("extraMaskImage", &T::extraMaskImage)
        .Field("todayColor", &T::todayColor)
        .Field("normalDayColor", &T::normalDayColor)
        .Field("selectedBGImage", &T::selectedBGImage)
        .Field("notSelectedBGImage", &T::notSelectedBGImage)
        .Field("BIG_DAY_HEIGHT", &T::BIG_DAY_HEIGHT)
        .Field("BIG_DAY_COINS_POS", &T::BIG_DAY_COINS_POS)
        .Field("BIG_DAY_COINS_SCALE", &T::BIG_DAY_COINS_SCALE)
        .Field("_collectedText", &T::_collectedText)
        .Field("_readyToCollectText", &T::_readyToCollectText)
        .Field("_dayText", &T::_dayText);
    // The Gondel day view relies on this return value to add its own glow field.
    return registration;
}

// The label part shared by the seven menu entry buttons registered in this group and the next: a
// text field and a translation key field. An entry with further settings chains them after the
// call, as the support button does.
template <typename T, typename Registration>
Registration& MenuEntryFields(Registration& registration) {
    registration.Field("_buttonText", &T::_buttonText)
        .Field("_buttonTextTranslationKey", &T::_buttonTextTranslationKey);
    return registration;
}

// The common part of the four settings toggles. None of them adds a field, so a field added here
// appears on haptics, music, sound and notifications alike and has to exist in each class.
template <typename T, typename Registration>
Registration& ToggleFields(Registration& registration) {
    registration.Field("_onVisuals", &T::_onVisuals)
        .Field("_offVisuals", &T::_offVisuals)
        .Field("_toggleSoundEffect", &T::_toggleSoundEffect);
    return registration;
}

// The day views are registered next to the popup that has the templates for them, followed by the
// hourly widget and the lobby button.
void RegisterDailyBonus(engine::Types& types) {
    auto day = types.Component<DailyBonusDayView>("DailyBonusDayView");
    DayViewFields<DailyBonusDayView>(day);
    auto gondelDay = types.Component<GondelDailyBonusDayView>("GondelDailyBonusDayView");
    // Adds one field to the common 21. The shared _innerGlow stays registered too, so this class
    // has two separate glow fields.
    DayViewFields<GondelDailyBonusDayView>(gondelDay).Field(
        "_gondelInnerGlow", &GondelDailyBonusDayView::_gondelInnerGlow);
    using Popup = DailyBonusPopupView;
    auto popup = types.Component<Popup>("DailyBonusPopupView");
    // Some names, such as claimButton, selectedBGImage and quarloGoodsPanelHolder, also occur in
    // the day views. Each is bound to a member of its own class, so setting one on the popup's
    // template does not set it on a day. The seventh day has its own template field beside the
    // ordinary one, and the three close-button fields are likewise distinct.
    PopupFields<Popup>(popup)
        .Field("dailyBonusDays", &Popup::dailyBonusDays)
        .Field("dailyBonusDayTemplate", &Popup::dailyBonusDayTemplate)
        .Field("dailyBonusDay7Template", &Popup::dailyBonusDay7Template)
        .Field("selectedBGImage", &Popup::selectedBGImage)
        .Field("notSelectedBGImage", &Popup::notSelectedBGImage)
        .Field("day7BottomImage", &Popup::day7BottomImage)
        .Field("day7BGImage", &Popup::day7BGImage)
        .Field("claimButton", &Popup::claimButton)
        .Field("tapToCollectText", &Popup::tapToCollectText)
        .Field("_closeButtonObject", &Popup::_closeButtonObject)
        .Field("closeButton", &Popup::closeButton)
        .Field("finalCloseButton", &Popup::finalCloseButton)
        .Field("timerText", &Popup::timerText)
        .Field("_timerPrefixText", &Popup::_timerPrefixText)
        .Field("mainHolder", &Popup::mainHolder)
        .Field("claimHolder", &Popup::claimHolder)
        .Field("quarloGoodsPanelHolder", &Popup::quarloGoodsPanelHolder)
        .Field("rvButton", &Popup::rvButton);
    using Hourly = LobbyHourlyBonusView;
    // The four trigger fields keep the animator's trigger names in the template rather than in
    // code, so renaming a trigger in the animator calls for a template change, not one here. The
    // preset kind that the haptic fields rely on is registered by RegisterLobbyViewTypes before
    // this function runs.
    types.Component<Hourly>("LobbyHourlyBonusView")
        .Field("_claimButton", &Hourly::_claimButton)
        .Field("_tooltipButton", &Hourly::_tooltipButton)
        .Field("_timerText", &Hourly::_timerText)
        .Field("_tooltipPanel", &Hourly::_tooltipPanel)
        .Field("_rewardsView", &Hourly::_rewardsView)
        .Field("_panelAnimator", &Hourly::_panelAnimator)
        .Field("_tooltipAnimator", &Hourly::_tooltipAnimator)
        .Field("_readyToClaimTrigger", &Hourly::_readyToClaimTrigger)
        .Field("_cooldownTrigger", &Hourly::_cooldownTrigger)
        .Field("_openToolTipTrigger", &Hourly::_openToolTipTrigger)
        .Field("_closeToolTipTrigger", &Hourly::_closeToolTipTrigger)
        .Field("_timerPrefixText", &Hourly::_timerPrefixText)
        .Field("_tooltipDisplayTime", &Hourly::_tooltipDisplayTime)
        .Field("_actionButtonHapticPattern", &Hourly::_actionButtonHapticPattern)
        .Field("_tooltipButtonHapticPattern", &Hourly::_tooltipButtonHapticPattern)
        .Field("_currentGoodType", &Hourly::_currentGoodType);
    // Has no popup or menu entry helper: this button is a separate component from
    // MenuPanelDailyBonusButtonView, which is registered with the side menu.
    types.Component<DailyBonusButtonView>("DailyBonusButtonView")
        .Field("_buttonClickProtection", &DailyBonusButtonView::_buttonClickProtection)
        .Field("_buttonText", &DailyBonusButtonView::_buttonText)
        .Field("_collectButtonBg", &DailyBonusButtonView::_collectButtonBg)
        .Field("_hideWhenNotCollectable", &DailyBonusButtonView::_hideWhenNotCollectable);
}

// The menu panel, the openers and closers around it, and the settings popup with its toggles. The
// remaining entries have a function of their own, and both must run for the whole menu to be
// nameable.
void RegisterSideMenu(engine::Types& types) {
    using Panel = MenuPanelView;
    // Entry and exit each have their own duration, sound and animation field, so changing one
    // direction leaves the other as it was.
    types.Component<Panel>("MenuPanelView")
        .Field("_menuClickBlock", &Panel::_menuClickBlock)
        .Field("_menuOptionsLayoutGroup", &Panel::_menuOptionsLayoutGroup)
        .Field("_entryAnimationDuration", &Panel::_entryAnimationDuration)
        .Field("_entrySound", &Panel::_entrySound)
        .Field("_entryAnimation", &Panel::_entryAnimation)
        .Field("_exitAnimationDuration", &Panel::_exitAnimationDuration)
        .Field("_exitSound", &Panel::_exitSound)
        .Field("_exitAnimation", &Panel::_exitAnimation)
        .Field("_cheatsButton", &Panel::_cheatsButton)
        .Field("_cheatsKeyName", &Panel::_cheatsKeyName);
    // This component and the next are registered by name only. Giving either a setting for
    // templates means adding a Field call here as well as the member.
    types.Component<OpenMenuPanelButton>("OpenMenuPanelButton");
    types.Component<MenuPanelPopupCloser>("MenuPanelPopupCloser");
    auto daily = types.Component<MenuPanelDailyBonusButtonView>("MenuPanelDailyBonusButtonView");
    MenuEntryFields<MenuPanelDailyBonusButtonView>(daily);
    // Not a MenuEntryFields user despite sitting among the menu's parts: it offers only its
    // button, with no label text or translation key to set.
    types.Component<OpenLanguageSelectionButtonView>("OpenLanguageSelectionButtonView")
        .Field("_button", &OpenLanguageSelectionButtonView::_button);
    auto settings = types.Component<SettingsPopupView>("SettingsPopupView");
    // The popup itself has only the common popup fields. The toggles below are components of their
    // own, with their visuals and sound set on each.
    PopupFields<SettingsPopupView>(settings);
    auto haptics = types.Component<HapticsSettingsToggleView>("HapticsSettingsToggleView");
    ToggleFields<HapticsSettingsToggleView>(haptics);
    auto music = types.Component<MusicSettingsToggleView>("MusicSettingsToggleView");
    ToggleFields<MusicSettingsToggleView>(music);
    auto sound = types.Component<SoundSettingsToggleView>("SoundSettingsToggleView");
    ToggleFields<SoundSettingsToggleView>(sound);
    using Notifications = NotificationsSettingsToggleView;
    auto notifications = types.Component<Notifications>("NotificationsSettingsToggleView");
    ToggleFields<Notifications>(notifications);
}

// The side menu's other entries, the support popup and the social connect
// popups, panel and buttons.
void RegisterSideMenuEntries(engine::Types& types) {
    // Five of the six entries here have just the two label fields. Each still needs its own
    // Component call, because the class name is what a template refers to.
    auto contact = types.Component<MenuPanelContactUsButtonView>("MenuPanelContactUsButtonView");
    MenuEntryFields<MenuPanelContactUsButtonView>(contact);
    auto faqs = types.Component<MenuPanelFAQsButtonView>("MenuPanelFAQsButtonView");
    MenuEntryFields<MenuPanelFAQsButtonView>(faqs);
    auto logs = types.Component<MenuPanelSendLogsButtonView>("MenuPanelSendLogsButtonView");
    MenuEntryFields<MenuPanelSendLogsButtonView>(logs);
    auto settings = types.Component<MenuPanelSettingsButtonView>("MenuPanelSettingsButtonView");
    MenuEntryFields<MenuPanelSettingsButtonView>(settings);
    auto support = types.Component<MenuPanelSupportButtonView>("MenuPanelSupportButtonView");
    // The one entry here with a further setting. It is chained onto the helper's result so the
    // label fields stay in one place.
    MenuEntryFields<MenuPanelSupportButtonView>(support).Field(
        "_analyticsChannels", &MenuPanelSupportButtonView::_analyticsChannels);
    auto tutorial = types.Component<MenuPanelTutorialButtonView>("MenuPanelTutorialButtonView");
    MenuEntryFields<MenuPanelTutorialButtonView>(tutorial);
    using Support = SupportPopupView;
    auto popup = types.Component<Support>("SupportPopupView");
    // Adds the popup fields first and then the support popup's own. Each of its buttons is a
    // separate field, so a button added to the class also needs a line here before a template can
    // connect it.
    PopupFields<Support>(popup)
        .Field("_userIDText", &Support::_userIDText)
        .Field("_appVersionText", &Support::_appVersionText)
        .Field("_copyToast", &Support::_copyToast)
        .Field("_deleteAccountHolder", &Support::_deleteAccountHolder)
        .Field("_privacyUrl", &Support::_privacyUrl)
        .Field("_gdprButton", &Support::_gdprButton)
        .Field("_deleteAccountButton", &Support::_deleteAccountButton)
        .Field("_privacyPolicyButton", &Support::_privacyPolicyButton)
        .Field("_termsOfServiceButton", &Support::_termsOfServiceButton)
        .Field("_copyIdButton", &Support::_copyIdButton)
        .Field("_closeButton", &Support::_closeButton);
    // A standalone button view, separate from the support popup's _termsOfServiceButton field.
    types.Component<TermsOfServiceButtonView>("TermsOfServiceButtonView")
        .Field("_button", &TermsOfServiceButtonView::_button);
    types.Component<UserDataPromptView>("UserDataPromptView")
        .Field("prompt", &UserDataPromptView::prompt);
}

// Three button lists, general and one for each mobile platform, shared by the connect popup and
// the side menu's social panel. Both classes must keep these member names for the helper to
// compile.
template <typename T, typename Registration>
Registration& SocialListsFields(Registration& registration) {
    registration.Field("_generalButtons", &T::_generalButtons)
        .Field("_androidOnlyButtons", &T::_androidOnlyButtons)
        .Field("_iosOnlyButtons", &T::_iosOnlyButtons);
    return registration;
}

void RegisterSocialConnect(engine::Types& types) {
    // Registered before the connect button, which has the socialService field. Google and
    // GooglePlayGames are separate services here, as are Apple and AppleGameCenter, so a template
    // must use the exact name.
    types.Enum<SocialService>("SocialService", {{"Google", SocialService::Google},
                                                {"Apple", SocialService::Apple},
                                                {"GooglePlayGames", SocialService::GooglePlayGames},
                                                {"AppleGameCenter", SocialService::AppleGameCenter},
                                                {"Facebook", SocialService::Facebook}});
    using Networks = SocialNetworkPopupView::SocialNetworks;
    // The enum is nested in SocialNetworkPopupView, but its registered name leaves the outer class
    // out. Templates know it as "SocialNetworks". Facebook appears in this enum and in
    // SocialService as two unrelated enumerators.
    types.Enum<Networks>("SocialNetworks",
                         {{"Facebook", Networks::Facebook}, {"Instagram", Networks::Instagram}});
    using Button = SocialConnectButtonView;
    types.Component<Button>("SocialConnectButtonView")
        .Field("button", &Button::button)
        .Field("buttonText", &Button::buttonText)
        .Field("socialService", &Button::socialService);
    auto connect = types.Component<SocialConnectPopupView>("SocialConnectPopupView");
    // Three layers from the inside out: popup fields, then the button lists, then the popup's own
    // close button.
    SocialListsFields<SocialConnectPopupView>(PopupFields<SocialConnectPopupView>(connect))
        .Field("_closeButton", &SocialConnectPopupView::_closeButton);
    auto panel = types.Component<MenuPanelSocialPanelView>("MenuPanelSocialPanelView");
    // The panel shares the lists but is not registered as a popup, so PopupFields is left out and
    // _container is its only addition.
    SocialListsFields<MenuPanelSocialPanelView>(panel).Field("_container",
                                                             &MenuPanelSocialPanelView::_container);
    using Disconnect = SocialDisconnectPopupView;
    auto disconnect = types.Component<Disconnect>("SocialDisconnectPopupView");
    // This popup and the failure popup below each list _closeButton themselves; it is not taken
    // from a shared list here.
    PopupFields<Disconnect>(disconnect)
        .Field("subHeaderText", &Disconnect::subHeaderText)
        .Field("warningText", &Disconnect::warningText)
        .Field("_confirmButton", &Disconnect::_confirmButton)
        .Field("_closeButton", &Disconnect::_closeButton);
    using Failed = SocialConnectFailedPopupView;
    auto failed = types.Component<Failed>("SocialConnectFailedPopupView");
    PopupFields<Failed>(failed)
        .Field("failureMessageText", &Failed::failureMessageText)
        .Field("_closeButton", &Failed::_closeButton);
    using Mark = MenuPanelButtonSocialNotificationComponent;
    // A marker with one field, set on its own component and not on the menu button's.
    types.Component<Mark>("MenuPanelButtonSocialNotificationComponent")
        .Field("notification", &Mark::notification);
    types.Component<OpenSocialConnectButtonView>("OpenSocialConnectButtonView")
        .Field("_button", &OpenSocialConnectButtonView::_button);
    // The field that goes with the SocialNetworks enum registered above; the button that opens the
    // popup has it, not the popup.
    types.Component<OpenSocialPopupView>("OpenSocialPopupView")
        .Field("_socialNetworks", &OpenSocialPopupView::_socialNetworks)
        .Field("_button", &OpenSocialPopupView::_button);
}

// The lobby's widgets: the play-button reminder, the side banners' shift,
// the top-centre slot and the ad-hoc mission as one of its features.
void RegisterLobbyWidgets(engine::Types& types) {
    using Reminder = LobbyPlayButtonReminder;
    // Two fields concern time, secondsInactiveToShowReminder and secondsReminderVisible, and their
    // names give the unit. A template value in milliseconds would be a thousand times too long:
    // 5000 instead of 5.
    types.Component<Reminder>("LobbyPlayButtonReminder")
        .Field("_immediatelyCloseReminderOnInput", &Reminder::_immediatelyCloseReminderOnInput)
        .Field("_loop", &Reminder::_loop)
        .Field("reminderContainer", &Reminder::reminderContainer)
        .Field("reminderObject", &Reminder::reminderObject)
        .Field("secondsInactiveToShowReminder", &Reminder::secondsInactiveToShowReminder)
        .Field("secondsReminderVisible", &Reminder::secondsReminderVisible);
    using Banners = SideBannersPositionAdjuster;
    // The offset and both rectangles come from the template, so layout changes can be made there
    // without touching the C++ class.
    types.Component<Banners>("SideBannersPositionAdjuster")
        .Field("_adhocPanel", &Banners::_adhocPanel)
        .Field("_extraVerticalOffset", &Banners::_extraVerticalOffset)
        .Field("_targetRect", &Banners::_targetRect);
    // Gives the slot's candidates as one field, so features are added to or taken from it in the
    // template, with no new registration unless the feature's own class is new.
    types.Component<FeaturePriorityView>("FeaturePriorityView")
        .Field("_featureObjects", &FeaturePriorityView::_featureObjects);
    types.Component<AdHocMissionViewHolder>("AdHocMissionViewHolder")
        .Field("_holder", &AdHocMissionViewHolder::_holder);
}

}  // namespace

// A new lobby view needs its header included above and a registration in one of the groups or
// directly here; the group functions cannot be called from outside. The registry is used only
// during the call, as no reference to it is stored here.
void RegisterLobbyViewTypes(engine::Types& types) {
    // The daily popup's rewarded-video button and the hourly panel's haptics.
    RegisterMessagingViewTypes(types);
    // Comes before the groups whose views have haptic preset fields: the hourly bonus widget and,
    // further down, the profile's tab switching.
    RegisterHapticPresetKind(types);
    RegisterDailyBonus(types);
    RegisterSideMenu(types);
    RegisterSideMenuEntries(types);
    RegisterSocialConnect(types);
    RegisterBalanceViews(types);
    RegisterLobbyWidgets(types);
    // Registered without fields, as the class declares no template fields of its own; its buttons
    // are made at run time from the plans' bundles.
    types.Component<RaceGroupViewComponent>("RaceGroupViewComponent");
    types.Component<FlatAvatarView>("FlatAvatarView")
        .Field("avatarImage", &FlatAvatarView::avatarImage);
    auto awarded = types.Component<BonusAwardedPopupView>("BonusAwardedPopupView");
    // The three fields after the popup ones are repeated for the Gondel popup below rather than
    // shared, so an added or renamed field must be handled in both places.
    PopupFields<BonusAwardedPopupView>(awarded)
        .Field("quarloGoodsPanelHolder", &BonusAwardedPopupView::quarloGoodsPanelHolder)
        .Field("button", &BonusAwardedPopupView::button)
        .Field("ctaText", &BonusAwardedPopupView::ctaText);
    auto gondel = types.Component<GondelClaimBonusPopupView>("GondelClaimBonusPopupView");
    // The awarded popup's fields plus _goodsPanelView and the ButtonClicked method. A template
    // written for the awarded popup thus uses a subset of the names known here.
    PopupFields<GondelClaimBonusPopupView>(gondel)
        .Field("quarloGoodsPanelHolder", &GondelClaimBonusPopupView::quarloGoodsPanelHolder)
        .Field("button", &GondelClaimBonusPopupView::button)
        .Field("ctaText", &GondelClaimBonusPopupView::ctaText)
        .Field("_goodsPanelView", &GondelClaimBonusPopupView::_goodsPanelView)
        .Method("ButtonClicked", &GondelClaimBonusPopupView::ButtonClicked);
    RegisterSmallComponents(types);
    // The avatar is held as gondelFlatAvatar, a field name that differs from the _flatAvatarView
    // of the selectable avatar cell.
    types.Component<UserAvatarView>("UserAvatarView")
        .Field("gondelFlatAvatar", &UserAvatarView::gondelFlatAvatar)
        .Field("userNameText", &UserAvatarView::userNameText);
    // Has a method and no fields: a template can refer to OnButtonClick by name but has nothing
    // else to set on this component here.
    types.Component<LobbyAvatarPanel>("LobbyAvatarPanel")
        .Method("OnButtonClick", &LobbyAvatarPanel::OnButtonClick);
    // The selection widgets are registered just before the profile; the two functions share no
    // variables and each gets everything through types.
    RegisterAvatarSelection(types);
    RegisterProfile(types);
    using ExamplePlay = LobbyExamplePlayButtonView;
    // Mixes underscored and plain names. The two show switches are independent fields, one for the
    // entry cost and one for the level.
    types.Component<ExamplePlay>("LobbyExamplePlayButtonView")
        .Field("_showEntryCost", &ExamplePlay::_showEntryCost)
        .Field("_entryCostText", &ExamplePlay::_entryCostText)
        .Field("loadBuyInSprite", &ExamplePlay::loadBuyInSprite)
        .Field("showLevelOnButton", &ExamplePlay::showLevelOnButton);
}
