/*
 * Registers the pass's view components with the engine's type registry, giving each a type name
 * and tying strings to its fields and methods, so that templates can fill and call them by name.
 * One public function takes the registry, registers a few small views itself and passes it on to
 * one helper per area of the interface. Types that share a set of fields get them from a function
 * template. The compiler checks the member pointers but not the strings, so a string must be kept
 * as it is when a C++ member is renamed.
 */
#include "battlepass/views/RegisterBattlePassViewTypes.h"

#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "battlepass/views/BattlePassActivateButtonView.h"
#include "battlepass/views/BattlePassBonusBankRewardScreen.h"
#include "battlepass/views/BattlePassCheatsView.h"
#include "battlepass/views/BattlePassDefaultPurchasePopup.h"
#include "battlepass/views/BattlePassEndedPopupView.h"
#include "battlepass/views/BattlePassEndedRewardsScreen.h"
#include "battlepass/views/BattlePassFTUEController.h"
#include "battlepass/views/BattlePassGoldPassButton.h"
#include "battlepass/views/BattlePassHowToPlayView.h"
#include "battlepass/views/BattlePassIMSPopupView.h"
#include "battlepass/views/BattlePassInfoButton.h"
#include "battlepass/views/BattlePassLevelIndicationView.h"
#include "battlepass/views/BattlePassLobbyLoadingView.h"
#include "battlepass/views/BattlePassLobbyPanelFTUE.h"
#include "battlepass/views/BattlePassLobbyPanelFields.h"
#include "battlepass/views/BattlePassLobbyPanelSkinView.h"
#include "battlepass/views/BattlePassLobbyPanelView.h"
#include "battlepass/views/BattlePassPopupProgressBarWithLevelView.h"
#include "battlepass/views/BattlePassPopupPurchasePassButtonView.h"
#include "battlepass/views/BattlePassPopupSkinView.h"
#include "battlepass/views/BattlePassPopupView.h"
#include "battlepass/views/BattlePassPremiumTierStepView.h"
#include "battlepass/views/BattlePassPurchaseSuccessScreen.h"
#include "battlepass/views/BattlePassRewardsScreen.h"
#include "battlepass/views/BattlePassStageView.h"
#include "battlepass/views/BattlePassStepProgressBarView.h"
#include "battlepass/views/BattlePassTierTitlesHolderView.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "battlepass/views/BattlePassVaultCounterView.h"
#include "battlepass/views/BattlePassVaultLevelIndicationView.h"
#include "battlepass/views/BattlePassVaultStateView.h"
#include "battlepass/views/BattlePassVaultView.h"
#include "battlepass/views/BattlesPassStagesGenerator.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "battlepass/views/PassChestCoinTrail.h"
#include "battlepass/views/ScrollBarPositionSnap.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/widgets/QuarloTextTooltipView.h"

namespace {

// The vault's status enum, its dictionary, the vault's views and the coin trail. The member
// pointers here are taken in a free function, so the fields and methods named have to be
// accessible from outside their classes; making one private would stop the build.
void RegisterVaultViews(engine::Types& types) {
    // Names are paired with constants, not with positions, so the order of this list carries no
    // meaning. A status added to the enum has no name here until it gets its own entry.
    types.Enum<BattlePassVaultStatusType>(
        "BattlePassVaultStatusType",
        {{"Locked", BattlePassVaultStatusType::Locked},
         {"NotAvailable", BattlePassVaultStatusType::NotAvailable},
         {"AvailableAndLocked", BattlePassVaultStatusType::AvailableAndLocked},
         {"Available", BattlePassVaultStatusType::Available}});
    // Registered after the enum that is its key type. The name is plain text with its own
    // spelling, saying String where the C++ type is std::string, so it does not follow a change of
    // the template arguments.
    KeyValuePairsSerializedDictionary<BattlePassVaultStatusType, std::string>::Register(
        types, "KeyValuePairsSerializedDictionary<BattlePassVaultStatusType,String>");

    using Counter = BattlePassVaultCounterView;
    types.Component<Counter>("BattlePassVaultCounterView")
        .Field("_coinsAmountTexts", &Counter::_coinsAmountTexts)
        .Field("_textFormat", &Counter::_textFormat);

    using Tile = BattlePassVaultStateView;
    // The first two names also appear on the counter above. Names are given per component, so the
    // tile has to list them itself, and a change to one list does not reach the other.
    types.Component<Tile>("BattlePassVaultStateView")
        .Field("_coinsAmountTexts", &Tile::_coinsAmountTexts)
        .Field("_textFormat", &Tile::_textFormat)
        .Field("_animationsMap", &Tile::_animationsMap)
        .Field("_animator", &Tile::_animator)
        .Method("OnClick", &Tile::OnClick);

    using Vault = BattlePassVaultView;
    // AnimateCoins and CoinsAdditive are registered because animation events call them by name.
    // Init and SetCoinsAmount are left out, being called from C++ code.
    types.Component<Vault>("BattlePassVaultView")
        .Field("animationCountTime", &Vault::animationCountTime)
        .Field("stateLocked", &Vault::stateLocked)
        .Field("stateUnlocked", &Vault::stateUnlocked)
        .Method("AnimateCoins", &Vault::AnimateCoins)
        .Method("CoinsAdditive", &Vault::CoinsAdditive);

    using Trail = PassChestCoinTrail;
    // Some names differ by little and mean different things. Duration times the text pump and
    // animDuration a coin's flight; scaleAmount is added to a coin's scale, while ScaleAmount is
    // the scale the texts are pumped to. Each pair shares a type, so swapped pointers would still
    // compile. OnCoinUpdate is a callback set from code and has no entry.
    types.Component<Trail>("PassChestCoinTrail")
        .Field("Duration", &Trail::Duration)
        .Field("_animationComponent", &Trail::_animationComponent)
        .Field("animDuration", &Trail::animDuration)
        .Field("delayDuration", &Trail::delayDuration)
        .Field("scaleAmount", &Trail::scaleAmount)
        .Field("ChestAnimators", &Trail::ChestAnimators)
        .Field("ChestCoinTexts", &Trail::ChestCoinTexts)
        .Field("CoinsArray", &Trail::CoinsArray)
        .Field("CurveX", &Trail::CurveX)
        .Field("CurveY", &Trail::CurveY)
        .Field("CurveScale", &Trail::CurveScale)
        .Field("ScaleCurve", &Trail::ScaleCurve)
        .Field("DestroyOnComplete", &Trail::DestroyOnComplete)
        .Field("Endpoint", &Trail::Endpoint)
        .Field("ScaleAmount", &Trail::ScaleAmount)
        .Method("RunTrail", &Trail::RunTrail)
        .Method("PlayLocalTween", &Trail::PlayLocalTween);
}

// The three fields both rewards screens have. Screen is given by the caller and Registration is
// deduced. Spelling the pointers through Screen accepts a field the screen declares or inherits,
// and a screen without one of them fails to compile. The registration is returned so that a caller
// can chain more fields.
template <typename Screen, typename Registration>
Registration& RewardsScreenFields(Registration& registration) {
    return registration.Field("_defaultGoodsHolder", &Screen::_defaultGoodsHolder)
        .Field("_rewardsAmountToGoodsHolder", &Screen::_rewardsAmountToGoodsHolder)
        .Field("_closeButton", &Screen::_closeButton);
}

void RegisterScreens(engine::Types& types) {
    // Kept in a named variable because the helper takes a non-const reference, which cannot bind
    // to a temporary.
    auto rewards = types.Component<BattlePassRewardsScreen>("BattlePassRewardsScreen");
    RewardsScreenFields<BattlePassRewardsScreen>(rewards);
    // Registered as a type in its own right, with the same three names. A field that both screens
    // should have goes into the helper once; a field for one of them is chained on that one's
    // registration.
    auto ended = types.Component<BattlePassEndedRewardsScreen>("BattlePassEndedRewardsScreen");
    RewardsScreenFields<BattlePassEndedRewardsScreen>(ended);

    using Success = BattlePassPurchaseSuccessScreen;
    // This screen names its button and its goods container differently from the two above, so it
    // lists its fields itself instead of using the helper.
    types.Component<Success>("BattlePassPurchaseSuccessScreen")
        .Field("_goodsListContainer", &Success::_goodsListContainer)
        .Field("_continueButton", &Success::_continueButton);

    using Bank = BattlePassBonusBankRewardScreen;
    // The three audio clip fields sit next to each other with similar names. If their types agree,
    // a string placed beside the wrong pointer compiles and shows up only as the wrong sound.
    types.Component<Bank>("BattlePassBonusBankRewardScreen")
        .Field("_animator", &Bank::_animator)
        .Field("_bankEnterAudioClip", &Bank::_bankEnterAudioClip)
        .Field("_bankIdleAudioClip", &Bank::_bankIdleAudioClip)
        .Field("_bankOpenAudioClip", &Bank::_bankOpenAudioClip)
        .Field("_exitAnimationClip", &Bank::_exitAnimationClip)
        .Field("_goodsHolder", &Bank::_goodsHolder)
        .Field("_tapButton", &Bank::_tapButton)
        .Method("StartIdleSound", &Bank::StartIdleSound);

    using Purchase = BattlePassDefaultPurchasePopup;
    // Registers fields alone. The buttons are references for the popup's own code to use, and no
    // click handler is offered by name here, unlike the button components further down with their
    // OnClick.
    types.Component<Purchase>("BattlePassDefaultPurchasePopup")
        .Field("_goodsHolder", &Purchase::_goodsHolder)
        .Field("_orderId", &Purchase::_orderId)
        .Field("_purchaseButtonText", &Purchase::_purchaseButtonText)
        .Field("_timerView", &Purchase::_timerView)
        .Field("_purchaseButton", &Purchase::_purchaseButton)
        .Field("_closeButton", &Purchase::_closeButton);

    types.Component<BattlePassEndedPopupView>("BattlePassEndedPopupView")
        .Field("_closeButton", &BattlePassEndedPopupView::_closeButton);
    types.Component<BattlePassHowToPlayView>("BattlePassHowToPlayView")
        .Field("_closeButton", &BattlePassHowToPlayView::_closeButton);
    // Has no fields to fill, yet it still needs its entry: without one, neither the type name nor
    // OnClick would be known to the registry from here.
    types.Component<BattlePassInfoButton>("BattlePassInfoButton")
        .Method("OnClick", &BattlePassInfoButton::OnClick);
    types.Component<BattlePassGoldPassButton>("BattlePassGoldPassButton")
        .Field("_audioClipFalseClick", &BattlePassGoldPassButton::_audioClipFalseClick)
        .Method("OnClick", &BattlePassGoldPassButton::OnClick);
    types.Component<BattlePassIMSPopupView>("BattlePassIMSPopupView")
        .Field("_battlePassGoodsContainer", &BattlePassIMSPopupView::_battlePassGoodsContainer);

#if GONDEL_DEV_TOOLS
    using Cheats = BattlePassCheatsView;
    // Registered only where GONDEL_DEV_TOOLS is defined as non-zero; the preprocessor takes an
    // undefined name as 0. In other builds the type name is not registered here, so a template
    // shipped with such a build should not count on it. The header is included either way.
    types.Component<Cheats>("BattlePassCheatsView")
        .Field("_cheatsButton", &Cheats::_cheatsButton)
        .Field("_cheatsPanelBG", &Cheats::_cheatsPanelBG)
        .Field("_cheatsPanelContainer", &Cheats::_cheatsPanelContainer)
        .Field("_setProgress", &Cheats::_setProgress)
        .Field("_setStage", &Cheats::_setStage)
        .Field("_setTimeLeft", &Cheats::_setTimeLeft)
        .Field("_tierEligibilityDropdown", &Cheats::_tierEligibilityDropdown);
#endif
}

// The fourteen fields shared by the plain and the premium tile, written once so that the two
// cannot drift apart. The strings have to match the template data letter for letter, "animatior"
// included.
template <typename Tile, typename Registration>
Registration& TierStepFields(Registration& registration) {
    return registration.Field("_clickAudioClip", &Tile::_clickAudioClip)
        .Field("_actionButton", &Tile::_actionButton)
        .Field("_claimButton", &Tile::_claimButton)
        .Field("_genericPunchAnimation", &Tile::_genericPunchAnimation)
        .Field("_goodsListTooltipView", &Tile::_goodsListTooltipView)
        .Field("_textTooltipView", &Tile::_textTooltipView)
        .Field("_tooltipCooldown", &Tile::_tooltipCooldown)
        .Field("_regularStepIncompletedTooltipText", &Tile::_regularStepIncompletedTooltipText)
        .Field("_tooltipCompletedText", &Tile::_tooltipCompletedText)
        .Field("_tooltipUnlockedText", &Tile::_tooltipUnlockedText)
        .Field("animatior", &Tile::animatior)
        .Field("goodsHolder", &Tile::goodsHolder)
        .Field("_goodsListView", &Tile::_goodsListView)
        .Field("tierStepStateToAnimationTrigger", &Tile::tierStepStateToAnimationTrigger);
}

// The stage list: its rows, their tiles and bar segments, and the scroll
// positioner.
void RegisterStageListViews(engine::Types& types) {
    auto tile = types.Component<BattlePassTierStepView>("BattlePassTierStepView");
    TierStepFields<BattlePassTierStepView>(tile);
    auto premium = types.Component<BattlePassPremiumTierStepView>("BattlePassPremiumTierStepView");
    // The helper returns the registration it was given, so the premium tile's extra field is
    // chained straight onto the shared ones. The plain tile does not get _lockGO.
    TierStepFields<BattlePassPremiumTierStepView>(premium).Field(
        "_lockGO", &BattlePassPremiumTierStepView::_lockGO);
    types.Component<BattlePassTierTitlesHolderView>("BattlePassTierTitlesHolderView")
        .Field("_audioClipFalseClick", &BattlePassTierTitlesHolderView::_audioClipFalseClick)
        .Method("OnClick", &BattlePassTierTitlesHolderView::OnClick);

    using Bar = BattlePassStepProgressBarView;
    // Several of these names, such as _tooltipCooldown and _genericPunchAnimation, are also
    // registered for the tiles. They belong to this component's own entry, and renaming one here
    // leaves the tiles as they are.
    types.Component<Bar>("BattlePassStepProgressBarView")
        .Field("_fillImage", &Bar::_fillImage)
        .Field("_fillStartingPoint", &Bar::_fillStartingPoint)
        .Field("_genericPunchAnimation", &Bar::_genericPunchAnimation)
        .Field("_stageCompletedSprite", &Bar::_stageCompletedSprite)
        .Field("_stageText", &Bar::_stageText)
        .Field("_stageTextBG", &Bar::_stageTextBG)
        .Field("_tooltipCompletedText", &Bar::_tooltipCompletedText)
        .Field("_tooltipCooldown", &Bar::_tooltipCooldown)
        .Field("_tooltipIncompletedText", &Bar::_tooltipIncompletedText)
        .Field("_tooltipView", &Bar::_tooltipView)
        .Method("OnClick", &Bar::OnClick);

    using Row = BattlePassStageView;
    // The show, exit and immediate names differ by a word or two. When adding or moving a line,
    // check the string against the pointer beside it, since two fields of the same type can be
    // crossed without a compile error.
    types.Component<Row>("BattlePassStageView")
        .Field("_animator", &Row::_animator)
        .Field("_progressBarView", &Row::_progressBarView)
        .Field("_removeStageLines", &Row::_removeStageLines)
        .Field("_removeStageLinesAudioClip", &Row::_removeStageLinesAudioClip)
        .Field("_showStageLines", &Row::_showStageLines)
        .Field("_showStageLinesClip", &Row::_showStageLinesClip)
        .Field("_showStageLinesEntryAudioClip", &Row::_showStageLinesEntryAudioClip)
        .Field("_showStageLinesExitClip", &Row::_showStageLinesExitClip)
        .Field("_showStageLinesImmediate", &Row::_showStageLinesImmediate)
        .Field("_tiles", &Row::_tiles);

    // The row template is the generator's one template field. The rows, the remembered current and
    // old row and the update flag are built or set while running, so they have no entry.
    types.Component<BattlesPassStagesGenerator>("BattlesPassStagesGenerator")
        .Field("_stageHolderViewComp", &BattlesPassStagesGenerator::_stageHolderViewComp);

    using Snap = ScrollBarPositionSnap;
    types.Component<Snap>("ScrollBarPositionSnap")
        .Field("_selfRectTransform", &Snap::_selfRectTransform)
        .Field("delayBeforeAnimation", &Snap::delayBeforeAnimation)
        .Field("elementsParent", &Snap::elementsParent)
        .Field("offset", &Snap::offset)
        .Field("scrollAnimationEase", &Snap::scrollAnimationEase)
        .Field("scrollRect", &Snap::scrollRect)
        .Field("scrollRectContent", &Snap::scrollRectContent);
}

// The twelve fields shared by the lobby bar and the popup bar. Like the helpers above, it takes
// the bar type from the caller and returns the registration for chaining.
template <typename Bar, typename Registration>
Registration& ProgressBarFields(Registration& registration) {
    // The last string in this chain is a field name that equals a component's type name registered
    // below. Inside &Bar:: it means the member, not the class, so the two must not be merged or
    // renamed as one.
    return registration.Field("minimumFill", &Bar::minimumFill)
        .Field("progressFill", &Bar::progressFill)
        .Field("emptyWidth", &Bar::emptyWidth)
        .Field("_animator", &Bar::_animator)
        .Field("_buttonComponent", &Bar::_buttonComponent)
        .Field("_progressBarFillAudioClip", &Bar::_progressBarFillAudioClip)
        .Field("_progressBarFullAudioClip", &Bar::_progressBarFullAudioClip)
        .Field("levelIndicatorView", &Bar::levelIndicatorView)
        .Field("progressBackground", &Bar::progressBackground)
        .Field("progressText", &Bar::progressText)
        .Field("_progressBarAnimTime", &Bar::_progressBarAnimTime)
        .Field("BattlePassVaultLevelIndicationView", &Bar::BattlePassVaultLevelIndicationView);
}

// The pass progress bar's two variants with their level views, and the
// lobby panel with its loading view, skin and tutorial highlight.
void RegisterLobbyPanelViews(engine::Types& types) {
    using Level = BattlePassLevelIndicationView;
    // The trigger's name is itself a field, _levelUpTrigger, so it comes from the template and not
    // from a constant in this code.
    types.Component<Level>("BattlePassLevelIndicationView")
        .Field("_animator", &Level::_animator)
        .Field("_levelUpTrigger", &Level::_levelUpTrigger)
        .Field("levelIndicatorText", &Level::levelIndicatorText);
    types.Component<BattlePassVaultLevelIndicationView>("BattlePassVaultLevelIndicationView")
        .Field("text", &BattlePassVaultLevelIndicationView::text);

    using LobbyBar = LobbyBattlePassProgressBarWithLevelView;
    // Takes the shared fields and nothing more. The lobby bar's two level-up events are members
    // that code subscribes to, so they are not registered.
    auto lobbyBar = types.Component<LobbyBar>("LobbyBattlePassProgressBarWithLevelView");
    ProgressBarFields<LobbyBar>(lobbyBar);
    using PopupBar = BattlePassPopupProgressBarWithLevelView;
    auto popupBar = types.Component<PopupBar>("BattlePassPopupProgressBarWithLevelView");
    // Adds to the shared set what the popup's bar alone registers: the punch, the tooltip and a
    // click handler. Putting these into the helper would demand them of the lobby bar as well and
    // break its build.
    ProgressBarFields<PopupBar>(popupBar)
        .Field("_genericPunchAnimation", &PopupBar::_genericPunchAnimation)
        .Field("_tooltipCooldown", &PopupBar::_tooltipCooldown)
        .Field("_tooltipText", &PopupBar::_tooltipText)
        .Field("_tooltipView", &PopupBar::_tooltipView)
        .Method("OnClick", &PopupBar::OnClick);

    using Visual = BattlePassLobbyPanelVisualState;
    // Ten states, again paired by constant and not by position. The strings keep the enum's
    // spelling, including the capital C in the two InCompleted names.
    types.Enum<Visual>("BattlePassLobbyPanelVisualState",
                       {{"CompletedPremium", Visual::CompletedPremium},
                        {"CompletedFreemium", Visual::CompletedFreemium},
                        {"InCompletedFirstTimeRewards", Visual::InCompletedFirstTimeRewards},
                        {"InCompletedNoFirstTimeRewards", Visual::InCompletedNoFirstTimeRewards},
                        {"SimpleProgression", Visual::SimpleProgression},
                        {"Loading", Visual::Loading},
                        {"Reload", Visual::Reload},
                        {"LoadingFailed", Visual::LoadingFailed},
                        {"LevelUp", Visual::LevelUp},
                        {"Exit", Visual::Exit}});
    // The text spells out the enum's full name, because the alias Visual exists only within this
    // function. It stands after the enum it uses as key, as with the vault's dictionary.
    KeyValuePairsSerializedDictionary<Visual, std::string>::Register(
        types, "KeyValuePairsSerializedDictionary<BattlePassLobbyPanelVisualState,String>");

    using Loading = BattlePassLobbyLoadingView;
    types.Component<Loading>("BattlePassLobbyLoadingView")
        .Field("loadingFailedContainer", &Loading::loadingFailedContainer)
        .Field("loadingInProgressContainer", &Loading::loadingInProgressContainer)
        .Field("timeoutDuration", &Loading::timeoutDuration)
        .Method("OnRetryActionClicked", &Loading::OnRetryActionClicked);
    using LobbySkin = BattlePassLobbyPanelSkinView;
    types.Component<LobbySkin>("BattlePassLobbyPanelSkinView")
        .Field("_bundleHolder", &LobbySkin::_bundleHolder)
        .Field("_defaultHolder", &LobbySkin::_defaultHolder)
        .Field("_panelTitletextHolder", &LobbySkin::_panelTitletextHolder);
    using Ftue = BattlePassLobbyPanelFTUE;
    // The two clip names end in a small "clip" after the capitals, unlike the AnimationClip names
    // elsewhere in this code; the strings follow the members exactly.
    types.Component<Ftue>("BattlePassLobbyPanelFTUE")
        .Field("_animation", &Ftue::_animation)
        .Field("_closeFTUEclip", &Ftue::_closeFTUEclip)
        .Field("_openFTUEclip", &Ftue::_openFTUEclip);

    // The panel's fields are listed by a helper from its own header, called in the same way as the
    // helpers here. A new template field of the panel therefore belongs there.
    auto panel = types.Component<BattlePassLobbyPanelView>("BattlePassLobbyPanelView");
    BattlePassLobbyPanelFields<BattlePassLobbyPanelView>(panel);
}

void RegisterPopupViews(engine::Types& types) {
    using Popup = BattlePassPopupView;
    // Three delay fields begin with the same words and differ only in the ending: one plain, one
    // for the bar with level and one for the FTUE. CloseButtonPressed is the one method offered by
    // name.
    types.Component<Popup>("BattlePassPopupView")
        .Field("_battlePassFtueController", &Popup::_battlePassFtueController)
        .Field("_blockInteractionGO", &Popup::_blockInteractionGO)
        .Field("_delayBeforeAnimating", &Popup::_delayBeforeAnimating)
        .Field("_delayBeforeAnimatingBarWithLevel", &Popup::_delayBeforeAnimatingBarWithLevel)
        .Field("_delayBeforeAnimatingFTUE", &Popup::_delayBeforeAnimatingFTUE)
        .Field("_progressBarWithLevelView", &Popup::_progressBarWithLevelView)
        .Field("_scrollBarPositionSnap", &Popup::_scrollBarPositionSnap)
        .Field("_stageProgressBarFillDelay", &Popup::_stageProgressBarFillDelay)
        .Field("_stagesController", &Popup::_stagesController)
        .Field("_stageScrollDurationFTUE", &Popup::_stageScrollDurationFTUE)
        .Field("_vaultStageView", &Popup::_vaultStageView)
        .Method("CloseButtonPressed", &Popup::CloseButtonPressed);

    using Tutorial = BattlePassFTUEController;
    // _interactionBlocker and _interActionBlockerButton are two separate fields whose spelling
    // differs in a capital as well as in the ending. This controller is also a different type from
    // BattlePassLobbyPanelFTUE, which is registered with the lobby panel.
    types.Component<Tutorial>("BattlePassFTUEController")
        .Field("_animator", &Tutorial::_animator)
        .Field("_firstStepExitAnimationClip", &Tutorial::_firstStepExitAnimationClip)
        .Field("_progressBarExitAnimationClip", &Tutorial::_progressBarExitAnimationClip)
        .Field("_interactionBlocker", &Tutorial::_interactionBlocker)
        .Field("_interActionBlockerButton", &Tutorial::_interActionBlockerButton)
        .Field("_overlayParentPostion", &Tutorial::_overlayParentPostion)
        .Method("TurnOnCurrentStepObjects", &Tutorial::TurnOnCurrentStepObjects)
        .Method("EnableClickOnButtonAfterAnimationEndFromEvent",
                &Tutorial::EnableClickOnButtonAfterAnimationEndFromEvent);
}

}  // namespace

// The single way in: the helpers above have internal linkage and can be reached only from this
// source file. A new helper has to be called from here, or its types stay unregistered even though
// everything compiles.
void RegisterBattlePassViewTypes(engine::Types& types) {
    using Punch = GenericPunchAnimation;
    // PunchAnimation takes a bool, so whoever calls it by name has to supply the choice of locking
    // the button; PlayAnimation needs no argument and fires the trigger without a punch. The
    // completion method is left out, as the tween's callback calls it.
    types.Component<Punch>("GenericPunchAnimation")
        .Field("_button", &Punch::_button)
        .Field("animator", &Punch::animator)
        .Field("punchDuration", &Punch::punchDuration)
        .Field("punchEase", &Punch::punchEase)
        .Field("punchPower", &Punch::punchPower)
        .Field("triggerName", &Punch::triggerName)
        .Method("PunchAnimation", &Punch::PunchAnimation)
        .Method("PlayAnimation", &Punch::PlayAnimation);

    using Timer = BattlePassTimerPanelView;
    types.Component<Timer>("BattlePassTimerPanelView")
        .Field("_audioClipFalseClick", &Timer::_audioClipFalseClick)
        .Field("_timerActive", &Timer::_timerActive)
        .Field("_timerEnded", &Timer::_timerEnded)
        .Field("timerText", &Timer::timerText)
        .Method("OnClick", &Timer::OnClick);

    using PurchaseButton = BattlePassPopupPurchasePassButtonView;
    types.Component<PurchaseButton>("BattlePassPopupPurchasePassButtonView")
        .Field("_availablePurchaseButton", &PurchaseButton::_availablePurchaseButton)
        .Field("_notAvailableGO", &PurchaseButton::_notAvailableGO);

    using Activate = BattlePassActivateButtonView;
    types.Component<Activate>("BattlePassActivateButtonView")
        .Field("_genericPunchAnimation", &Activate::_genericPunchAnimation)
        .Method("OnClick", &Activate::OnClick);

    using Skin = BattlePassPopupSkinView;
    // _bundleHolder is also a field of the lobby panel's skin, but the second holder is named
    // _defaultContainer here and _defaultHolder there, so the two lists cannot share a helper as
    // they stand.
    types.Component<Skin>("BattlePassPopupSkinView")
        .Field("_bundleHolder", &Skin::_bundleHolder)
        .Field("_defaultContainer", &Skin::_defaultContainer);

    // Both enums registered in this code sit in the same helper as the dictionary keyed by them,
    // so neither dictionary depends on the order of these calls. Moving an enum to another helper
    // would make that order matter.
    RegisterVaultViews(types);
    RegisterScreens(types);
    RegisterStageListViews(types);
    RegisterLobbyPanelViews(types);
    RegisterPopupViews(types);
}
