/*
 * Describes the crafting views to the engine's type registry, binding a string name to each class
 * and to the fields, properties and methods it exposes. The one public function passes the same
 * registry through seven group functions, from the headers to the lobby components. Where a view
 * and its 3D or static sibling share a long set of members, a function template adds that set to
 * either builder and hands the builder back for the type's own additions. The strings are separate
 * from the C++ identifiers: renaming a member breaks its binding at compile time, but the
 * registered name changes only when the string is edited.
 */
#include "crafting/views/RegisterCraftingViewTypes.h"

#include "crafting/views/AttackVillageUI.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/BaseCraftingVillageUI.h"
#include "crafting/views/Crafting3DVillageUI.h"
#include "crafting/views/CraftingAttackAnimationManager.h"
#include "crafting/views/CraftingAttackOverlayView.h"
#include "crafting/views/CraftingAttackUIPortal.h"
#include "crafting/views/CraftingAttackVillageCamera.h"
#include "crafting/views/CraftingBuildingAnimation.h"
#include "crafting/views/CraftingCheatsView.h"
#include "crafting/views/CraftingComet.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingFTUEPopupView.h"
#include "crafting/views/CraftingLeaveButtonView.h"
#include "crafting/views/CraftingLobbyViewToggler.h"
#include "crafting/views/CraftingPlanDialogueView.h"
#include "crafting/views/CraftingReminderButtonHandler.h"
#include "crafting/views/CraftingStaticStructureButtonView.h"
#include "crafting/views/CraftingStructureAttackButtonView.h"
#include "crafting/views/CraftingStructureButtonStarView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingTierRewardTooltipView.h"
#include "crafting/views/CraftingUIPortal.h"
#include "crafting/views/CraftingUIPortal3D.h"
#include "crafting/views/CraftingVillage3DStructureView.h"
#include "crafting/views/CraftingVillageAttackHeaderView.h"
#include "crafting/views/CraftingVillageCamera.h"
#include "crafting/views/CraftingVillageCamera3D.h"
#include "crafting/views/CraftingVillageHeader3DView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/CraftingVillageStructureInitializerView.h"
#include "crafting/views/CraftingVillageStructureLevelSpriteInjector.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "crafting/views/LobbyCraftingTableViewBlocker.h"
#include "crafting/views/LobbyItemViewToggler.h"
#include "crafting/views/ProgressBarView.h"
#include "crafting/views/TierAssignJackpotCollectPopupView.h"
#include "crafting/views/TierCompletedPopupView.h"
#include "crafting/views/TransitionScreen.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/audio/QuarloHapticPattern.h"
#include "platform/audio/QuarloHapticPreset.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// The fields of the village header and of the 3D header derived from it.
template <typename Header>
engine::TypeBuilder<Header>& HeaderFields(engine::TypeBuilder<Header>& header) {
    // Header is a template parameter, so &Header::title is looked up in the type being registered,
    // and a member inherited from the flat header is found through the 3D one as well. Each member
    // named here must therefore exist in both, and an entry added here turns up on both types. The
    // returned reference lets a caller chain more fields.
    return header.Field("cometTarget", &Header::cometTarget)
        .Field("progressBar", &Header::progressBar)
        .Field("title", &Header::title)
        .Field("titleFormat", &Header::titleFormat)
        .Field("tooltipView", &Header::tooltipView)
        .Method("OnTooltipButtonClicked", &Header::OnTooltipButtonClicked);
}

// The fields of the structure view and of the 3D structure view.
template <typename View>
engine::TypeBuilder<View>& StructureViewFields(engine::TypeBuilder<View>& view) {
    // StructureIndex is a property, not a field: reads call the getter and writes go through
    // SetStructureIndex, so whatever the setter does also happens for a value set by name. The
    // start and end states with the OnStructure suffix are fields of their own beside those
    // without it; setting one leaves the other as it was.
    return view.Field("animator", &View::animator)
        .Field("buildAnimationEndState", &View::buildAnimationEndState)
        .Field("buildAnimationEndStateOnStructure", &View::buildAnimationEndStateOnStructure)
        .Field("buildAnimationIndex", &View::buildAnimationIndex)
        .Field("buildAnimationParent", &View::buildAnimationParent)
        .Field("buildAnimationStartState", &View::buildAnimationStartState)
        .Field("attackAnimationStartState", &View::attackAnimationStartState)
        .Field("damagedAnimationStartState", &View::damagedAnimationStartState)
        .Field("buildAnimationStartStateOnStructure", &View::buildAnimationStartStateOnStructure)
        .Field("buildIconTransform", &View::buildIconTransform)
        .Field("levelChildren", &View::levelChildren)
        .Field("minBuildAnimTimeInSeconds", &View::minBuildAnimTimeInSeconds)
        .Property("StructureIndex", &View::StructureIndex, &View::SetStructureIndex);
}

// The fields of the build button and of the 3D village's static button.
template <typename Button>
engine::TypeBuilder<Button>& BuildButtonFields(engine::TypeBuilder<Button>& button) {
    // The template is compiled once for each button type, so both need every member listed. The
    // cost display has four texts and four icons, one for each mix of plain or repair with
    // sufficient or insufficient; a further cost state would need an entry in both sets. The
    // Android and iOS click presets are also two fields, so tuning one platform leaves the other
    // alone. OnButtonClick is bound by name, and StructureIndex goes through its setter as on the
    // structure views.
    return button.Field("animator", &Button::animator)
        .Field("button", &Button::button)
        .Field("starsIcons", &Button::starsIcons)
        .Field("buttonBeforeShowAnimationState", &Button::buttonBeforeShowAnimationState)
        .Field("buttonClickAndroidHapticPreset", &Button::buttonClickAndroidHapticPreset)
        .Field("buttonClickIOSHapticPreset", &Button::buttonClickIOSHapticPreset)
        .Field("buttonHideAnimationIntervalInSeconds",
               &Button::buttonHideAnimationIntervalInSeconds)
        .Field("buttonHideAnimationState", &Button::buttonHideAnimationState)
        .Field("buttonShowAnimationIntervalInSeconds",
               &Button::buttonShowAnimationIntervalInSeconds)
        .Field("buttonShowAnimationState", &Button::buttonShowAnimationState)
        .Field("buttonCompleteAnimationState", &Button::buttonCompleteAnimationState)
        .Field("costText", &Button::costText)
        .Field("delayAfterBuildSuccessReturnInSeconds",
               &Button::delayAfterBuildSuccessReturnInSeconds)
        .Field("idempotencyDurationInSeconds", &Button::idempotencyDurationInSeconds)
        .Field("idempotencyForAllButtonsInSeconds", &Button::idempotencyForAllButtonsInSeconds)
        .Field("insufficientIcon", &Button::insufficientIcon)
        .Field("textInsufficientMaterial", &Button::textInsufficientMaterial)
        .Field("sufficientIcon", &Button::sufficientIcon)
        .Field("textSufficientMaterial", &Button::textSufficientMaterial)
        .Field("GoodTypeToSpritesheetKeyDict", &Button::GoodTypeToSpritesheetKeyDict)
        .Field("textRepairInsufficientMaterial", &Button::textRepairInsufficientMaterial)
        .Field("textRepairSufficientMaterial", &Button::textRepairSufficientMaterial)
        .Field("repairInsufficientIcon", &Button::repairInsufficientIcon)
        .Field("repairSufficientIcon", &Button::repairSufficientIcon)
        .Field("opponentPanelAnimator", &Button::opponentPanelAnimator)
        .Field("triggerOpenOpponentPanel", &Button::triggerOpenOpponentPanel)
        .Field("triggerCloseOpponentPanel", &Button::triggerCloseOpponentPanel)
        .Field("triggerImmediateCloseOpponentPanel", &Button::triggerImmediateCloseOpponentPanel)
        .Field("opponentImage", &Button::opponentImage)
        .Field("textInsufficientTokenBalanceIconIndexInSpritesheet",
               &Button::textInsufficientTokenBalanceIconIndexInSpritesheet)
        .Field("textSufficientTokenBalanceIconIndexInSpritesheet",
               &Button::textSufficientTokenBalanceIconIndexInSpritesheet)
        .Property("StructureIndex", &Button::StructureIndex, &Button::SetStructureIndex)
        .Method("OnButtonClick", &Button::OnButtonClick);
}

// The village header, its bar and reward tooltip, the attack header and
// the token comet.
void RegisterHeaderTypes(engine::Types& types) {
    // These four are the settings. The running fill, fillBarTween, is private runtime state and
    // stays out of the registry. showTextInPercentage picks the form of the text: a value of 5
    // with a maximum of 8 is 62.5 percent, which reads "62%" when it is true, and "5/8" when it is
    // false.
    types.Component<ProgressBarView>("ProgressBarView")
        .Field("progressBar", &ProgressBarView::progressBar)
        .Field("progressBarFillDuration", &ProgressBarView::progressBarFillDuration)
        .Field("progressBarText", &ProgressBarView::progressBarText)
        .Field("showTextInPercentage", &ProgressBarView::showTextInPercentage);

    using Tooltip = CraftingTierRewardTooltipView;
    auto tooltip = types.Component<Tooltip>("CraftingTierRewardTooltipView");
    // The helper adds the fields this tooltip has in common with other goods list tooltips and
    // returns a builder, so the two fields of its own chain onto the same registration.
    GoodsListTooltipFields<Tooltip>(tooltip)
        .Field("_minimumWidth", &Tooltip::_minimumWidth)
        .Field("_shouldAlign", &Tooltip::_shouldAlign);

    // Kept in a named variable because HeaderFields takes its builder by non-const reference,
    // which would not bind to a builder returned by value. The structure views and build buttons
    // are registered in the same way.
    auto header = types.Component<CraftingVillageHeaderView>("CraftingVillageHeaderView");
    HeaderFields(header);
    // The 3D header derives from the flat one but is registered in its own right, under its own
    // name. The call names no base class, so the inherited members are bound again through the
    // helper.
    auto header3D = types.Component<CraftingVillageHeader3DView>("CraftingVillageHeader3DView");
    HeaderFields(header3D);

    using Attack = CraftingVillageAttackHeaderView;
    // Five of these six names, all but _opponentNameSuffix, are registered again on
    // CraftingAttackOverlayView. The two lists are independent: a renamed string has to be changed
    // in both places if header and overlay are to stay alike.
    types.Component<Attack>("CraftingVillageAttackHeaderView")
        .Field("_opponentImage", &Attack::_opponentImage)
        .Field("_opponentName", &Attack::_opponentName)
        .Field("_opponentNameSuffix", &Attack::_opponentNameSuffix)
        .Field("_attackMultiplierText", &Attack::_attackMultiplierText)
        .Field("_attackMultiplierFormatText", &Attack::_attackMultiplierFormatText)
        .Field("_attackMultiplierPanel", &Attack::_attackMultiplierPanel);

    // Timing is spread over seven fields: tweenStartDelay, animDuration, additionalAnimDuration,
    // delayDuration, fadeDuration, delayBeforeDestroy and punchDuration. The registration derives
    // none of them from another and offers no total, so whoever lengthens one in the data has to
    // look at the rest as well.
    types.Component<CraftingComet>("CraftingComet")
        .Field("curveLeftX", &CraftingComet::curveLeftX)
        .Field("curveRightX", &CraftingComet::curveRightX)
        .Field("curveScale", &CraftingComet::curveScale)
        .Field("curveSelectionOffset", &CraftingComet::curveSelectionOffset)
        .Field("curveY", &CraftingComet::curveY)
        .Field("goodsItems", &CraftingComet::goodsItems)
        .Field("tweenStartDelay", &CraftingComet::tweenStartDelay)
        .Field("animDuration", &CraftingComet::animDuration)
        .Field("additionalAnimDuration", &CraftingComet::additionalAnimDuration)
        .Field("delayDuration", &CraftingComet::delayDuration)
        .Field("fadeDuration", &CraftingComet::fadeDuration)
        .Field("scaleAmount", &CraftingComet::scaleAmount)
        .Field("delayBeforeDestroy", &CraftingComet::delayBeforeDestroy)
        .Field("punchScale", &CraftingComet::punchScale)
        .Field("punchDuration", &CraftingComet::punchDuration);
}

// The structures, their animations, the cheats panel and the cameras.
void RegisterVillageStructureTypes(engine::Types& types) {
    auto view = types.Component<CraftingVillageStructureView>("CraftingVillageStructureView");
    // The flat view has nothing beyond the shared set, so the returned reference is dropped; it
    // refers to this same builder.
    StructureViewFields(view);
    using View3D = CraftingVillage3DStructureView;
    auto view3D = types.Component<View3D>("CraftingVillage3DStructureView");
    // The level sprites are added outside the helper because they are bound for the 3D view alone.
    // Inside StructureViewFields the line would have to compile for the flat view too.
    StructureViewFields(view3D).Field("_structureLevelSprites", &View3D::_structureLevelSprites);
    types
        .Component<CraftingVillageStructureInitializerView>(
            "CraftingVillageStructureInitializerView")
        .Field("structureViews", &CraftingVillageStructureInitializerView::structureViews);
    types
        .Component<CraftingVillageStructureLevelSpriteInjector>(
            "CraftingVillageStructureLevelSpriteInjector")
        .Field("overrideSpriteIndex",
               &CraftingVillageStructureLevelSpriteInjector::overrideSpriteIndex);

    // A plain value goes in through Struct, not Component, as it lives inside whatever holds it
    // and is not attached to a game object. It is registered ahead of the building animation below
    // and of QuarloHapticPattern in RegisterPopupTypes, whose list is made of these presets.
    types.Struct<QuarloHapticPreset>("QuarloHapticPreset")
        .Field("amplitude", &QuarloHapticPreset::amplitude)
        .Field("frequency", &QuarloHapticPreset::frequency)
        .Field("duration", &QuarloHapticPreset::duration);
    using Building = CraftingBuildingAnimation;
    // The award has a clip and a preset of its own, buildAwardAudioClip and
    // buildAndroidAwardHapticPreset, apart from the clip, preset and intervals of the build
    // itself. Tuning one moment leaves the other as it was.
    types.Component<Building>("CraftingBuildingAnimation")
        .Field("buildAndroidAwardHapticPreset", &Building::buildAndroidAwardHapticPreset)
        .Field("buildAudioClip", &Building::buildAudioClip)
        .Field("buildAwardAudioClip", &Building::buildAwardAudioClip)
        .Field("buildHapticIntervals", &Building::buildHapticIntervals)
        .Field("buildHapticPreset", &Building::buildHapticPreset);

#if GONDEL_DEV_TOOLS
    using Cheats = CraftingCheatsView;
    // Registered only when GONDEL_DEV_TOOLS is non-zero; an undefined macro counts as 0 in an #if.
    // Both village screens bind their cheatsView field in either case, so that field name exists
    // even in a build where this component's name does not. In one entry the string and the member
    // differ: OnTokenBalanceInputFieldChanged is bound to TokenBalanceInputFieldChanged, so
    // searching for the registered name alone does not lead to the method.
    types.Component<Cheats>("CraftingCheatsView")
        .Field("almostCompleteTierButton", &Cheats::almostCompleteTierButton)
        .Field("attackButton", &Cheats::attackButton)
        .Field("attackScreen", &Cheats::attackScreen)
        .Field("cheatsButton", &Cheats::cheatsButton)
        .Field("cheatsContainer", &Cheats::cheatsContainer)
        .Field("closeContainerButton", &Cheats::closeContainerButton)
        .Field("getVillageAssetsButton", &Cheats::getVillageAssetsButton)
        .Field("purgePlanButton", &Cheats::purgePlanButton)
        .Field("resetFtueButton", &Cheats::resetFtueButton)
        .Field("setTierButton", &Cheats::setTierButton)
        .Field("setTokenBalanceButton", &Cheats::setTokenBalanceButton)
        .Field("tierInputField", &Cheats::tierInputField)
        .Field("tokenBalanceInputField", &Cheats::tokenBalanceInputField)
        .Field("getVillageAssetsInputField", &Cheats::getVillageAssetsInputField)
        .Method("OpenCheatsContainer", &Cheats::OpenCheatsContainer)
        .Method("CloseCheatsContainer", &Cheats::CloseCheatsContainer)
        .Method("OnTokenBalanceInputFieldChanged", &Cheats::TokenBalanceInputFieldChanged)
        .Method("PurgePlanButtonClicked", &Cheats::PurgePlanButtonClicked)
        .Method("SetTokenBalanceButtonClicked", &Cheats::SetTokenBalanceButtonClicked)
        .Method("AlmostCompleteTierButtonClicked", &Cheats::AlmostCompleteTierButtonClicked)
        .Method("ResetFtueButtonClicked", &Cheats::ResetFtueButtonClicked)
        .Method("SetTierButtonClicked", &Cheats::SetTierButtonClicked)
        .Method("GetVillageAssetsButtonClicked", &Cheats::GetVillageAssetsButtonClicked)
        .Method("AttackButtonClicked", &Cheats::AttackButtonClicked);
#endif

    // This camera and the attack camera have nothing to set by name, but they still need an entry
    // so that the registry knows their types. Of the three cameras only the 3D one below exposes
    // settings.
    types.Component<CraftingVillageCamera>("CraftingVillageCamera");
    types.Component<CraftingAttackVillageCamera>("CraftingAttackVillageCamera");
    using Camera3D = CraftingVillageCamera3D;
    // The string _vertocalPanBoundaries follows the member's spelling letter for letter. Data that
    // sets the field has to use the same spelling, so a change to the string has to go together
    // with a change to that data. The _structureBuild fields are bound separately from _zoomTime
    // and _zoomSensitivity, so adjusting the general zoom does not alter their values.
    types.Component<Camera3D>("CraftingVillageCamera3D")
        .Field("_horizontalPanBoundaries", &Camera3D::_horizontalPanBoundaries)
        .Field("_vertocalPanBoundaries", &Camera3D::_vertocalPanBoundaries)
        .Field("_panPower", &Camera3D::_panPower)
        .Field("_zoomTime", &Camera3D::_zoomTime)
        .Field("_zoomSensitivity", &Camera3D::_zoomSensitivity)
        .Field("_maxZoom", &Camera3D::_maxZoom)
        .Field("_minZoom", &Camera3D::_minZoom)
        .Field("_structureBuildOffset", &Camera3D::_structureBuildOffset)
        .Field("_structureBuildZoomSpeed", &Camera3D::_structureBuildZoomSpeed)
        .Field("_structureBuildFocusTime", &Camera3D::_structureBuildFocusTime)
        .Field("_structureZoomCooldownTime", &Camera3D::_structureZoomCooldownTime)
        .Field("_buildAnimationCurve", &Camera3D::_buildAnimationCurve)
        .Field("_idleTimeout", &Camera3D::_idleTimeout)
        .Field("_skybox", &Camera3D::_skybox);
}

// The build buttons and the village screen.
void RegisterVillageScreenTypes(engine::Types& types) {
    types.Component<CraftingStructureButtonStarView>("CraftingStructureButtonStarView")
        .Field("enabledView", &CraftingStructureButtonStarView::enabledView)
        .Field("_triggerEnabledView", &CraftingStructureButtonStarView::_triggerEnabledView)
        .Field("_triggerDamagedView", &CraftingStructureButtonStarView::_triggerDamagedView);
    // Holds a sufficient and an insufficient key in one value, so the two travel together. It is
    // registered before the buttons, whose GoodTypeToSpritesheetKeyDict field is bound in
    // BuildButtonFields.
    types.Struct<SpriteSheetKeys>("SpriteSheetKeys")
        .Field("_sufficientKey", &SpriteSheetKeys::_sufficientKey)
        .Field("_insufficientKey", &SpriteSheetKeys::_insufficientKey);

    auto button = types.Component<CraftingStructureButtonView>("CraftingStructureButtonView");
    BuildButtonFields(button);
    using Static = CraftingStaticStructureButtonView;
    auto staticButton = types.Component<Static>("CraftingStaticStructureButtonView");
    // The extra field chains onto the reference the helper returns and so lands on the static
    // button only. The registration of CraftingStructureButtonView above ignores that reference
    // and ends with the shared set.
    BuildButtonFields(staticButton).Field("_structureLevelImage", &Static::_structureLevelImage);

    using Screen = CraftingVillageUI;
    // Twelve of these names are inherited from the base screen; CraftingVillageUI itself declares
    // only _elementsHolder and the two render texture sizes. Writing &Screen::headerView works all
    // the same, as C++ finds inherited members through the derived class. The sizes start at 512
    // by 512 and stay so until something sets them. The picture element and render texture that
    // the screen keeps privately are runtime state and are not listed.
    types.Component<Screen>("CraftingVillageUI")
        .Field("actionReminderView", &Screen::actionReminderView)
        .Field("successfulBuildComet", &Screen::successfulBuildComet)
        .Field("structureButtonTemplate", &Screen::structureButtonTemplate)
        .Field("cheatsView", &Screen::cheatsView)
        .Field("delayUntilShowActionReminder", &Screen::delayUntilShowActionReminder)
        .Field("durationToTrackStructurePositionInSeconds",
               &Screen::durationToTrackStructurePositionInSeconds)
        .Field("headerView", &Screen::headerView)
        .Field("interactableOnStart", &Screen::interactableOnStart)
        .Field("noMoreContentHeaderView", &Screen::noMoreContentHeaderView)
        .Field("noPlanHeaderView", &Screen::noPlanHeaderView)
        .Field("structureButtonsContainer", &Screen::structureButtonsContainer)
        .Field("villageView", &Screen::villageView)
        .Field("_elementsHolder", &Screen::_elementsHolder)
        .Field("renderTextureWidth", &Screen::renderTextureWidth)
        .Field("renderTextureHeight", &Screen::renderTextureHeight);

    // The 3D screen: the same shared fields, no elements holder.
    using Screen3D = Crafting3DVillageUI;
    // This list is written out in full and not shared with the 2D screen through a helper, so a
    // field added to one does not reach the other. It has eleven names against fifteen: besides
    // the elements holder it leaves out durationToTrackStructurePositionInSeconds,
    // noMoreContentHeaderView and noPlanHeaderView. None of those four can be set by name on this
    // type.
    types.Component<Screen3D>("Crafting3DVillageUI")
        .Field("actionReminderView", &Screen3D::actionReminderView)
        .Field("successfulBuildComet", &Screen3D::successfulBuildComet)
        .Field("structureButtonTemplate", &Screen3D::structureButtonTemplate)
        .Field("cheatsView", &Screen3D::cheatsView)
        .Field("delayUntilShowActionReminder", &Screen3D::delayUntilShowActionReminder)
        .Field("headerView", &Screen3D::headerView)
        .Field("interactableOnStart", &Screen3D::interactableOnStart)
        .Field("structureButtonsContainer", &Screen3D::structureButtonsContainer)
        .Field("villageView", &Screen3D::villageView)
        .Field("renderTextureWidth", &Screen3D::renderTextureWidth)
        .Field("renderTextureHeight", &Screen3D::renderTextureHeight);
}

// The portal, the lobby's enter button, the screen's leave button and the
// plan dialogue.
void RegisterPortalTypes(engine::Types& types) {
    // Entering and leaving each have a clip and a duration, while the idle sound has a clip only.
    // Enter and Leave are bound as methods so that they can be called by name, without the caller
    // knowing the portal's C++ type.
    types.Component<CraftingUIPortal>("CraftingUIPortal")
        .Field("enterAudioClip", &CraftingUIPortal::enterAudioClip)
        .Field("enterDurationInSeconds", &CraftingUIPortal::enterDurationInSeconds)
        .Field("idleAudioClip", &CraftingUIPortal::idleAudioClip)
        .Field("leaveAudioClip", &CraftingUIPortal::leaveAudioClip)
        .Field("leaveDurationInSeconds", &CraftingUIPortal::leaveDurationInSeconds)
        .Method("Enter", &CraftingUIPortal::Enter)
        .Method("Leave", &CraftingUIPortal::Leave);

    using Portal3D = CraftingUIPortal3D;
    // The same seven entries as the flat portal, kept as a second list. A setting meant for both
    // portals has to be added twice, and the attack portal in RegisterAttackTypes has a third copy
    // of the five sound and duration fields.
    types.Component<Portal3D>("CraftingUIPortal3D")
        .Field("enterAudioClip", &Portal3D::enterAudioClip)
        .Field("enterDurationInSeconds", &Portal3D::enterDurationInSeconds)
        .Field("idleAudioClip", &Portal3D::idleAudioClip)
        .Field("leaveAudioClip", &Portal3D::leaveAudioClip)
        .Field("leaveDurationInSeconds", &Portal3D::leaveDurationInSeconds)
        .Method("Enter", &Portal3D::Enter)
        .Method("Leave", &Portal3D::Leave);

    using Enter = CraftingEnterButtonView;
    // The wording is split over several fields: a format, and one text each for the next village,
    // for no more content and for a server error, so each case can be reworded alone. Three
    // numbers concern the reminder: a highest user level, and two times whose names give their
    // unit as seconds. The bar is bound here as a field, but its fill time and text form are set
    // on ProgressBarView.
    types.Component<Enter>("CraftingEnterButtonView")
        .Field("button", &Enter::button)
        .Field("buttonText", &Enter::buttonText)
        .Field("buttonTextAlt", &Enter::buttonTextAlt)
        .Field("buttonClickHapticPreset", &Enter::buttonClickHapticPreset)
        .Field("buttonTextFormat", &Enter::buttonTextFormat)
        .Field("buttonTextNextVillage", &Enter::buttonTextNextVillage)
        .Field("buttonTextNoMoreContent", &Enter::buttonTextNoMoreContent)
        .Field("buttonTextServerError", &Enter::buttonTextServerError)
        .Field("maxUserLevelForReminder", &Enter::maxUserLevelForReminder)
        .Field("_darkenObject", &Enter::_darkenObject)
        .Field("noPlanContainer", &Enter::noPlanContainer)
        .Field("notificationContainer", &Enter::notificationContainer)
        .Field("notificationText", &Enter::notificationText)
        .Field("progressBar", &Enter::progressBar)
        .Field("reminderAudioClip", &Enter::reminderAudioClip)
        .Field("reminderContainer", &Enter::reminderContainer)
        .Field("reminderTooltip", &Enter::reminderTooltip)
        .Field("secondsInactiveToShowReminder", &Enter::secondsInactiveToShowReminder)
        .Field("secondsReminderVisible", &Enter::secondsReminderVisible)
        .Field("tooltipAnimator", &Enter::tooltipAnimator)
        .Field("tooltipHideTrigger", &Enter::tooltipHideTrigger)
        .Field("tooltipShowTrigger", &Enter::tooltipShowTrigger)
        .Method("OnClick", &Enter::OnClick);

    using Leave = CraftingLeaveButtonView;
    // actionReminderView and delayUntilShowActionReminder are also registered on both village
    // screens. A field name belongs to the type it is added to, so this button's delay is a value
    // of its own, and changing the screen's delay does not change it.
    types.Component<Leave>("CraftingLeaveButtonView")
        .Field("actionReminderView", &Leave::actionReminderView)
        .Field("animator", &Leave::animator)
        .Field("button", &Leave::button)
        .Field("delayUntilShowActionReminder", &Leave::delayUntilShowActionReminder)
        .Method("OnClick", &Leave::OnClick);

    using Dialogue = CraftingPlanDialogueView;
    // Only fields are bound, no method: the container, the animator and the two state names can be
    // set, but showing or hiding the dialogue is not something this entry lets anyone call by
    // name.
    types.Component<Dialogue>("CraftingPlanDialogueView")
        .Field("dialogueContainer", &Dialogue::dialogueContainer)
        .Field("dialogueAnimator", &Dialogue::dialogueAnimator)
        .Field("showDialogueState", &Dialogue::showDialogueState)
        .Field("hideDialogueState", &Dialogue::hideDialogueState);
}

// The jackpot popups and the transition screen's sounds.
void RegisterPopupTypes(engine::Types& types) {
    // The pattern keeps its list behind Presets and SetPresets, so presets is a property made of
    // two lambdas that present it as a plain vector. The struct goes in ahead of the two popups
    // below, which both have haptic pattern fields.
    types.Struct<QuarloHapticPattern>("QuarloHapticPattern")
        .Property(
            "presets",
            [](const QuarloHapticPattern& pattern) {
                // An absent list reads as an empty one, so the registry deals with vectors alone
                // and cannot tell the two apart. The vector is returned by value: editing it
                // leaves the pattern unchanged until the result is passed to the setter.
                return pattern.Presets().value_or(std::vector<QuarloHapticPreset>{});
            },
            [](QuarloHapticPattern& pattern, std::vector<QuarloHapticPreset> presets) {
                // The list arrives by value, so this lambda owns it and can pass it on by move;
                // the caller's own vector is not touched.
                pattern.SetPresets(std::move(presets));
            });

    using Completed = TierCompletedPopupView;
    // progressBarView points to a bar whose settings are registered in RegisterHeaderTypes, so the
    // fill time is set on the bar and not on this popup. The name
    // _shouldCloseVillageAfterTrasition is registered as the member is spelled, and data has to
    // repeat it exactly.
    types.Component<Completed>("TierCompletedPopupView")
        .Field("background", &Completed::background)
        .Field("villageCompletedScreen", &Completed::villageCompletedScreen)
        .Field("villageCompletedLoadingIndicationHolder",
               &Completed::villageCompletedLoadingIndicationHolder)
        .Field("tierRewardsScreen", &Completed::tierRewardsScreen)
        .Field("rewardGoodsContainer", &Completed::rewardGoodsContainer)
        .Field("transitionScreen", &Completed::transitionScreen)
        .Field("progressBarView", &Completed::progressBarView)
        .Field("progressButton", &Completed::progressButton)
        .Field("screenEntryTriggerName", &Completed::screenEntryTriggerName)
        .Field("screenExitTriggerName", &Completed::screenExitTriggerName)
        .Field("delayUntilShowProgressBar", &Completed::delayUntilShowProgressBar)
        .Field("tierCompletedAudioClip", &Completed::tierCompletedAudioClip)
        .Field("entryAnimationHapticPattern", &Completed::entryAnimationHapticPattern)
        .Field("tierAwardedHapticPattern", &Completed::tierAwardedHapticPattern)
        .Field("_showAwardedScreen", &Completed::_showAwardedScreen)
        .Field("_shouldCloseVillageAfterTrasition", &Completed::_shouldCloseVillageAfterTrasition);

    using Assign = TierAssignJackpotCollectPopupView;
    // Shares the names rewardGoodsContainer, progressButton and entryAnimationHapticPattern with
    // the completed popup, but nothing links the two registrations. The triggers go by other
    // names, _entryTrigger and _exitTrigger here against screenEntryTriggerName and
    // screenExitTriggerName there, so entries copied from one popup's data to the other need
    // renaming.
    types.Component<Assign>("TierAssignJackpotCollectPopupView")
        .Field("_animator", &Assign::_animator)
        .Field("rewardGoodsContainer", &Assign::rewardGoodsContainer)
        .Field("progressButton", &Assign::progressButton)
        .Field("_entryTrigger", &Assign::_entryTrigger)
        .Field("_exitTrigger", &Assign::_exitTrigger)
        .Field("entryAnimationHapticPattern", &Assign::entryAnimationHapticPattern);

    // The three sounds have a method each, so start, loop and end can be called by name at
    // separate moments. The middle clip is registered as transitiongAudioClip and its method as
    // PlayTransitioningAudioOnLoop; the spellings differ, and each has to be used as it stands.
    types.Component<TransitionScreen>("TransitionScreen")
        .Field("transitionStartAudioClip", &TransitionScreen::transitionStartAudioClip)
        .Field("transitiongAudioClip", &TransitionScreen::transitiongAudioClip)
        .Field("transitionEndAudioClip", &TransitionScreen::transitionEndAudioClip)
        .Method("PlayTransitionStartAudio", &TransitionScreen::PlayTransitionStartAudio)
        .Method("PlayTransitioningAudioOnLoop", &TransitionScreen::PlayTransitioningAudioOnLoop)
        .Method("PlayTransitionEndAudio", &TransitionScreen::PlayTransitionEndAudio);
}

// The attack screen: its portal, the screen, the attack buttons, the
// animation manager and its result overlays.
void RegisterAttackTypes(engine::Types& types) {
    using Portal = CraftingAttackUIPortal;
    // The cast selects the Enter without parameters. When a class has several functions of one
    // name, &Portal::Enter stands for the whole set and a template such as Method cannot deduce
    // which one to bind. Leave is passed without a cast. _attackVillageUI is the one field the
    // other two portals do not have.
    types.Component<Portal>("CraftingAttackUIPortal")
        .Field("enterAudioClip", &Portal::enterAudioClip)
        .Field("enterDurationInSeconds", &Portal::enterDurationInSeconds)
        .Field("idleAudioClip", &Portal::idleAudioClip)
        .Field("leaveAudioClip", &Portal::leaveAudioClip)
        .Field("leaveDurationInSeconds", &Portal::leaveDurationInSeconds)
        .Field("_attackVillageUI", &Portal::_attackVillageUI)
        .Method("Enter", static_cast<void (Portal::*)()>(&Portal::Enter))
        .Method("Leave", &Portal::Leave);

    using Screen = AttackVillageUI;
    // The attack buttons and the animation manager each come as a prefab and a holder, and both
    // components are registered further down. Names differ slightly from the village screen's:
    // _headerView and _villageView have a leading underscore here, headerView and villageView
    // there have none.
    types.Component<Screen>("AttackVillageUI")
        .Field("_headerView", &Screen::_headerView)
        .Field("_elementsHolder", &Screen::_elementsHolder)
        .Field("_structureButtonsHolder", &Screen::_structureButtonsHolder)
        .Field("_attackAnimationManagerHolder", &Screen::_attackAnimationManagerHolder)
        .Field("_villageView", &Screen::_villageView)
        .Field("_attackButtonPrefab", &Screen::_attackButtonPrefab)
        .Field("_animationManagerPrefab", &Screen::_animationManagerPrefab);

    using Button = CraftingStructureAttackButtonView;
    // Button is this function's alias for the attack button view, not the type parameter of
    // BuildButtonFields. Unlike the build buttons, this view binds no click method; _actionButton
    // is the only entry for its click target.
    types.Component<Button>("CraftingStructureAttackButtonView")
        .Field("_animator", &Button::_animator)
        .Field("_entryAnimTrigger", &Button::_entryAnimTrigger)
        .Field("_selectedAnimTrigger", &Button::_selectedAnimTrigger)
        .Field("_exitAnimTrigger", &Button::_exitAnimTrigger)
        .Field("_actionButton", &Button::_actionButton);

    using Manager = CraftingAttackAnimationManager;
    // One trigger starts the attack and each outcome has a trigger and an overlay of its own, so
    // the successful and the blocked attack can be changed separately. OnCloseButtonClicked is
    // bound on the manager, while the _closeButton field belongs to the overlay, which binds no
    // method: a close handler looked up by name is found here and not there.
    types.Component<Manager>("CraftingAttackAnimationManager")
        .Field("_attackSuccessOverlay", &Manager::_attackSuccessOverlay)
        .Field("_attackBlockedOverlay", &Manager::_attackBlockedOverlay)
        .Field("_attackObjectAnimator", &Manager::_attackObjectAnimator)
        .Field("_attackObject", &Manager::_attackObject)
        .Field("_startPosition", &Manager::_startPosition)
        .Field("_endPosition", &Manager::_endPosition)
        .Field("_attackTrigger", &Manager::_attackTrigger)
        .Field("_attackSuccessfulTrigger", &Manager::_attackSuccessfulTrigger)
        .Field("_attackBlockedTrigger", &Manager::_attackBlockedTrigger)
        .Field("_moveAnimationDuration", &Manager::_moveAnimationDuration)
        .Field("_lookAtPathCoefficient", &Manager::_lookAtPathCoefficient)
        .Field("_moveCurve", &Manager::_moveCurve)
        .Field("_dropItemWaypointIndex", &Manager::_dropItemWaypointIndex)
        .Method("OnCloseButtonClicked", &Manager::OnCloseButtonClicked);

    using Overlay = CraftingAttackOverlayView;
    // _entryTrigger and _exitTrigger are also names on the jackpot collect popup, but these values
    // belong to the overlay alone.
    types.Component<Overlay>("CraftingAttackOverlayView")
        .Field("_entryTrigger", &Overlay::_entryTrigger)
        .Field("_exitTrigger", &Overlay::_exitTrigger)
        .Field("_animator", &Overlay::_animator)
        .Field("_rewardGoodsContainer", &Overlay::_rewardGoodsContainer)
        .Field("_closeButton", &Overlay::_closeButton)
        .Field("_opponentImage", &Overlay::_opponentImage)
        .Field("_opponentName", &Overlay::_opponentName)
        .Field("_attackMultiplierText", &Overlay::_attackMultiplierText)
        .Field("_attackMultiplierFormatText", &Overlay::_attackMultiplierFormatText)
        .Field("_attackMultiplierPanel", &Overlay::_attackMultiplierPanel);
}

// The lobby's components that follow the village: the togglers, the table
// blocker, the tutorial popup and the enter button's reminder start.
void RegisterLobbyTypes(engine::Types& types) {
    using Toggler = CraftingLobbyViewToggler;
    // These three names have no leading underscore, while the matching ones on
    // LobbyItemViewToggler below do. Data moved from one component to the other has to rename all
    // three.
    types.Component<Toggler>("CraftingLobbyViewToggler")
        .Field("enterCraftingTriggerName", &Toggler::enterCraftingTriggerName)
        .Field("exitCraftingTriggerName", &Toggler::exitCraftingTriggerName)
        .Field("transitionAnimator", &Toggler::transitionAnimator);
    using Item = LobbyItemViewToggler;
    // The two trigger names should be set as a pair. The item's defaults are "Exit" for entering
    // crafting and "Enter" for leaving it; with only _enterCraftingTriggerName changed to "Enter",
    // OnBeginExitAnimation would reset and then set one and the same trigger.
    types.Component<Item>("LobbyItemViewToggler")
        .Field("_enterCraftingTriggerName", &Item::_enterCraftingTriggerName)
        .Field("_exitCraftingTriggerName", &Item::_exitCraftingTriggerName)
        .Field("_transitionAnimator", &Item::_transitionAnimator);
    // The list may have empty entries, which ToggleInteractable skips. WAIT_FRAMES is a
    // compile-time constant and so is not offered as a field.
    types.Component<LobbyCraftingTableViewBlocker>("LobbyCraftingTableViewBlocker")
        .Field("blockers", &LobbyCraftingTableViewBlocker::blockers);
    auto ftue = types.Component<CraftingFTUEPopupView>("CraftingFTUEPopupView");
    // PopupFields adds what popups have in common and returns a builder, which leaves only this
    // popup's own method to bind here.
    PopupFields<CraftingFTUEPopupView>(ftue).Method("OnOpenCraftingClicked",
                                                    &CraftingFTUEPopupView::OnOpenCraftingClicked);
    // Only the link to the enter button is set here; the reminder's times and level limit are
    // fields of that button, bound in RegisterPortalTypes.
    types.Component<CraftingReminderButtonHandler>("CraftingReminderButtonHandler")
        .Field("enterButtonView", &CraftingReminderButtonHandler::enterButtonView);
}

}  // namespace

// Has to run before a crafting view is looked up in types by name, since a name is unknown until
// its step has run. The steps share nothing but the registry. A new view belongs in the group
// function that fits it, and a new group function takes effect only once it is called here.
void RegisterCraftingViewTypes(engine::Types& types) {
    RegisterHeaderTypes(types);
    // Comes before RegisterPopupTypes, so QuarloHapticPreset is registered by the time
    // QuarloHapticPattern binds a list of it. Keep element types ahead of the types built from
    // them when moving a step.
    RegisterVillageStructureTypes(types);
    RegisterVillageScreenTypes(types);
    RegisterPortalTypes(types);
    RegisterPopupTypes(types);
    RegisterAttackTypes(types);
    RegisterLobbyTypes(types);
}
