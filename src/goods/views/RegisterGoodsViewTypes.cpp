/*
 * Tells the engine's type registry how data documents map onto the goods widgets: enums by value
 * name, and structs, components and content containers by field name. RegisterGoodsViewTypes is
 * the way in; it registers the contract types, the shared records and the goods view container,
 * then the views, and calls the helpers for the comet and list types. View, Generic and Comet add
 * the fields that a family of types shares and return the builder, so a call site chains only what
 * is particular to its type. The strings are the keys found in stored data, so a C++ member can be
 * renamed freely while its string stays the same.
 */
#include "goods/views/RegisterGoodsViewTypes.h"

#include "engine/data/Types.h"
#include "goods/views/CometGoodsConfigMap.h"
#include "goods/views/QuarloCometContentContainer.h"
#include "goods/views/QuarloCometQuantityTrailView.h"
#include "goods/views/QuarloCometTarget.h"
#include "goods/views/QuarloCometView.h"
#include "goods/views/QuarloCurveCometView.h"
#include "goods/views/QuarloGenericCometView.h"
#include "goods/views/QuarloGenericCurrencyGoodView.h"
#include "goods/views/QuarloGenericMultiIconGoodView.h"
#include "goods/views/QuarloGoodAdsRemovalView.h"
#include "goods/views/QuarloGoodAvatarItemView.h"
#include "goods/views/QuarloGoodBagView.h"
#include "goods/views/QuarloGoodBattlePassActivationView.h"
#include "goods/views/QuarloGoodBoosterTimeLimitedView.h"
#include "goods/views/QuarloGoodCardDeckSkinView.h"
#include "goods/views/QuarloGoodCoinsView.h"
#include "goods/views/QuarloGoodCollectiblePackView.h"
#include "goods/views/QuarloGoodCraftingTokenView.h"
#include "goods/views/QuarloGoodCrownsView.h"
#include "goods/views/QuarloGoodEnergyView.h"
#include "goods/views/QuarloGoodFakeView.h"
#include "goods/views/QuarloGoodGameItemTimeLimitedView.h"
#include "goods/views/QuarloGoodGemsView.h"
#include "goods/views/QuarloGoodGenieTokenView.h"
#include "goods/views/QuarloGoodMissionItemView.h"
#include "goods/views/QuarloGoodProgressView.h"
#include "goods/views/QuarloGoodPromoView.h"
#include "goods/views/QuarloGoodTicketView.h"
#include "goods/views/QuarloGoodTycoraRollView.h"
#include "goods/views/QuarloGoodVoucherView.h"
#include "goods/views/QuarloGoodXpView.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsTooltipButton.h"
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"
#include "platform/contract/RegisterContractTypes.h"
#include "platform/widgets/RegisterWidgetTypes.h"

namespace {

// The base's template fields, on every view type.
template <typename T>
engine::TypeBuilder<T> View(engine::Types& types, const char* name) {
    auto builder = types.Component<T>(name);
    // These pointers name members of QuarloGoodView, so T has to be that class or one derived from
    // it. A field added here becomes available on all the types registered through View or
    // Generic.
    builder.Field("animator", &QuarloGoodView::animator)
        .Field("iconHolder", &QuarloGoodView::iconHolder)
        .Field("statePreEntry", &QuarloGoodView::statePreEntry)
        .Field("triggerEnd", &QuarloGoodView::triggerEnd)
        .Field("triggerEntry", &QuarloGoodView::triggerEntry)
        .Field("triggerIdle", &QuarloGoodView::triggerIdle)
        .Field("triggerSecondaryTrail", &QuarloGoodView::triggerSecondaryTrail)
        .Field("triggerSecondaryTrailNegative", &QuarloGoodView::triggerSecondaryTrailNegative);
    // Handed back so that the call site can go on with the fields only T has, as
    // QuarloGoodCoinsView does with coinsBalanceText.
    return builder;
}

template <typename T>
engine::TypeBuilder<T> Generic(engine::Types& types, const char* name) {
    // Starts from View, so a type registered here has ten shared fields: the eight of
    // QuarloGoodView and the two of QuarloGenericGoodView added below. T therefore has to be
    // QuarloGenericGoodView or derive from it.
    auto builder = View<T>(types, name);
    builder.Field("textFormatting", &QuarloGenericGoodView::textFormatting)
        .Field("_quantityText", &QuarloGenericGoodView::_quantityText);
    return builder;
}

// The single-image comet's template fields, on every comet view type.
template <typename T>
engine::TypeBuilder<T> Comet(engine::Types& types, const char* name) {
    auto builder = types.Component<T>(name);
    // The shared comet fields are written once in CometViewFields; a type's own fields follow at
    // the call site, through the returned builder.
    CometViewFields(builder);
    return builder;
}

// Registers the plain records of the comet settings first and the components after them.
// RegisterGoodsViewTypes calls this before it registers the comet container, which has a
// _cometGoodsConfigMap field.
void RegisterCometTypes(engine::Types& types) {
    types.Struct<InstantiationOffset>("InstantiationOffset")
        .Field("_instantiationOffsets", &InstantiationOffset::_instantiationOffsets);
    types.Struct<CometGood>("CometGood")
        .Field("_delayUntilNextGoodCometStart", &CometGood::_delayUntilNextGoodCometStart);
    types.Struct<CometScreen>("CometScreen")
        .Field("_cometInstantiationOffsets", &CometScreen::_cometInstantiationOffsets)
        .Field("_delayUntilNextScreenStart", &CometScreen::_delayUntilNextScreenStart)
        .Field("_goodsCodeToShowInScreen", &CometScreen::_goodsCodeToShowInScreen);
    types.Struct<CometGoodsConfigMap>("CometGoodsConfigMap")
        .Field("_cometGoodsMap", &CometGoodsConfigMap::_cometGoodsMap)
        .Field("_cometScreensMap", &CometGoodsConfigMap::_cometScreensMap);

    types.Component<QuarloCometTarget>("QuarloCometTarget")
        .Field("goodTypeCode", &QuarloCometTarget::goodTypeCode)
        .Field("onCometCompletionFinish", &QuarloCometTarget::onCometCompletionFinish)
        .Field("onCometCompletionStart", &QuarloCometTarget::onCometCompletionStart)
        .Field("priorityIndex", &QuarloCometTarget::priorityIndex);
    types.Component<QuarloCometQuantityTrailView>("QuarloCometQuantityTrailView")
        .Field("quantityText", &QuarloCometQuantityTrailView::quantityText);

    // The returned builder is dropped, as nothing beyond the shared comet fields is registered for
    // this type; the registration itself has already taken place inside Comet.
    Comet<QuarloCometView>(types, "QuarloCometView");
    Comet<QuarloGenericCometView>(types, "QuarloGenericCometView")
        .Field("goodHolder", &QuarloGenericCometView::goodHolder);
    using Curve = QuarloCurveCometView;
    // The keys are matched as text, so their spelling is part of the data format. _curveXOfsset is
    // written the same way in the key and the member; changing the letters of the key would cut
    // off documents that use the present one, while renaming the member alone would not.
    Comet<Curve>(types, "QuarloCurveCometView")
        .Field("_angleOffset", &Curve::_angleOffset)
        .Field("_cometItem", &Curve::_cometItem)
        .Field("_curveXOfsset", &Curve::_curveXOfsset)
        .Field("_delayBetweenCometItems", &Curve::_delayBetweenCometItems)
        .Field("_fadeOutEase", &Curve::_fadeOutEase)
        .Field("_radiusOffset", &Curve::_radiusOffset)
        .Field("_scatteringCurveScale", &Curve::_scatteringCurveScale)
        .Field("_scatteringCurveX", &Curve::_scatteringCurveX)
        .Field("_scatteringCurveY", &Curve::_scatteringCurveY)
        .Field("_scatteringDelayBetweenCometItems", &Curve::_scatteringDelayBetweenCometItems)
        .Field("_scatteringMoveDuration", &Curve::_scatteringMoveDuration)
        .Field("_scatteringRadius", &Curve::_scatteringRadius)
        .Field("_scatteringScaleDuration", &Curve::_scatteringScaleDuration)
        .Field("_startPoint", &Curve::_startPoint)
        .Field("_playLightHapticOnCometEntry", &Curve::_playLightHapticOnCometEntry)
        .Field("_playLightHapticOnCometCompleted", &Curve::_playLightHapticOnCometCompleted)
        .Field("_movementCompletedAudioClipKey", &Curve::_movementCompletedAudioClipKey);
}

// The goods lists, their overflow button and its tooltip.
void RegisterGoodsListTypes(engine::Types& types) {
    // Called from here, so whoever calls RegisterGoodsViewTypes gets the widget types along with
    // the goods types and need not register them first.
    RegisterWidgetTypes(types);
    // The tooltip's largeGoodSize, mediumGoodSize and smallGoodSize are of this type, so a
    // document gives each cell size as an x and a y.
    types.Struct<engine::Vector2Int>("Vector2Int")
        .Field("x", &engine::Vector2Int::x)
        .Field("y", &engine::Vector2Int::y);
    // Data carries the names, not the numbers behind them, so enumerators can be reordered without
    // touching documents. "Center" also appears in the vertical table below; the two do not clash
    // because each enum has its own table.
    types.Enum<HorizontalAlignment>("HorizontalAlignment", {{"Left", HorizontalAlignment::Left},
                                                            {"Center", HorizontalAlignment::Center},
                                                            {"Right", HorizontalAlignment::Right}});
    types.Enum<VerticalAlignment>("VerticalAlignment", {{"Bottom", VerticalAlignment::Bottom},
                                                        {"Center", VerticalAlignment::Center},
                                                        {"Top", VerticalAlignment::Top}});
    types.Struct<GoodsListAlignment>("GoodsListAlignment")
        .Field("horizontal", &GoodsListAlignment::horizontal)
        .Field("vertical", &GoodsListAlignment::vertical);

    using ListConfig = QuarloGoodsListViewConfig;
    // Most of these are plain members bound by pointer. Only goodViewConfig needs a getter and a
    // setter, because the list configuration holds it through a shared pointer while a document
    // holds the record itself.
    types.Struct<ListConfig>("QuarloGoodsListViewConfig")
        .Field("alignment", &ListConfig::alignment)
        .Field("excludeExceptKeys", &ListConfig::excludeExceptKeys)
        .Field("excludeKeys", &ListConfig::excludeKeys)
        .Field("globalGoodEntryDelayInSeconds", &ListConfig::globalGoodEntryDelayInSeconds)
        .Property(
            "goodViewConfig",
            [](const ListConfig& c) {
                // A configuration without a view configuration reads as a default one, so the
                // getter does not dereference null. The result is a copy; changing it does not
                // change the list configuration.
                return c.goodViewConfig ? *c.goodViewConfig : QuarloGoodViewConfig();
            },
            [](ListConfig& c, QuarloGoodViewConfig value) {
                // Puts a new record in place instead of writing into the old one. If two list
                // configurations share one view configuration, setting it on the first leaves the
                // second with its former values.
                c.goodViewConfig = std::make_shared<QuarloGoodViewConfig>(std::move(value));
            })
        .Field("gridDimensions", &ListConfig::gridDimensions)
        .Field("individualGoodEntryDelayInSeconds", &ListConfig::individualGoodEntryDelayInSeconds)
        .Field("individualSecondaryTrailDelayInSeconds",
               &ListConfig::individualSecondaryTrailDelayInSeconds)
        .Field("individualTooltipSecondaryTrailDelayInSeconds",
               &ListConfig::individualTooltipSecondaryTrailDelayInSeconds)
        .Field("padding", &ListConfig::padding)
        .Field("priority", &ListConfig::priority)
        .Field("scaleCells", &ListConfig::scaleCells)
        .Field("tooltipButtonIconFakeGoodIDs", &ListConfig::tooltipButtonIconFakeGoodIDs)
        .Field("_animateWhenGoodsAdded", &ListConfig::_animateWhenGoodsAdded)
        .Field("listViewSize", &ListConfig::listViewSize);
    types.Component<QuarloGoodsListView>("QuarloGoodsListView")
        .Property(
            "config",
            [](const QuarloGoodsListView& v) {
                // Same scheme as goodViewConfig above: a list view without a configuration reads
                // as one with default settings.
                return v.config ? *v.config : QuarloGoodsListViewConfig();
            },
            [](QuarloGoodsListView& v, QuarloGoodsListViewConfig value) {
                // The view gets a record of its own, so other holders of the previous
                // configuration do not see the new values.
                v.config = std::make_shared<QuarloGoodsListViewConfig>(std::move(value));
            })
        .Field("tooltipButtonTemplate", &QuarloGoodsListView::tooltipButtonTemplate);

    using TipConfig = QuarloGoodsTooltipConfig;
    // The first nine keys are members inherited from QuarloTooltipConfigBase and the last six are
    // declared by the goods tooltip settings, so a document shows one flat record of fifteen
    // fields. A default-constructed record has five goods per row and a medium cell of 228 by 213.
    types.Struct<TipConfig>("QuarloGoodsTooltipConfig")
        .Field("ScreenTopThreshold", &TipConfig::ScreenTopThreshold)
        .Field("OffsetDistanceFromTarget", &TipConfig::OffsetDistanceFromTarget)
        .Field("ScreenHorizontalPadding", &TipConfig::ScreenHorizontalPadding)
        .Field("SelfClosingTimer", &TipConfig::SelfClosingTimer)
        .Field("ShowAnimationState", &TipConfig::ShowAnimationState)
        .Field("HideAnimationState", &TipConfig::HideAnimationState)
        .Field("CloseProtectionInSeconds", &TipConfig::CloseProtectionInSeconds)
        .Field("TooltipAdditionalWidth", &TipConfig::TooltipAdditionalWidth)
        .Field("TooltipAdditionalHeight", &TipConfig::TooltipAdditionalHeight)
        .Field("entryClip", &TipConfig::entryClip)
        .Field("entryHaptic", &TipConfig::entryHaptic)
        .Field("largeGoodSize", &TipConfig::largeGoodSize)
        .Field("maxGoodsPerRow", &TipConfig::maxGoodsPerRow)
        .Field("mediumGoodSize", &TipConfig::mediumGoodSize)
        .Field("smallGoodSize", &TipConfig::smallGoodSize);
    using Tooltip = QuarloGoodsListTooltipView;
    // The field list is kept in the function template GoodsListTooltipFields, so the builder gets
    // a name here and is passed on instead of being chained. A new template field of the tooltip
    // belongs in that function.
    auto tooltip = types.Component<Tooltip>("QuarloGoodsListTooltipView");
    GoodsListTooltipFields<Tooltip>(tooltip);
    using Button = QuarloGoodsTooltipButton;
    // Follows the same pattern as the tooltip, with the button's fields listed in
    // GoodsTooltipButtonFields.
    auto button = types.Component<Button>("QuarloGoodsTooltipButton");
    GoodsTooltipButtonFields<Button>(button);
}

}  // namespace

// A new view type needs its header among the includes and a registration in this function. Use
// Generic when it derives from QuarloGenericGoodView, which brings the formatting and quantity
// text along, and View when it derives from QuarloGoodView directly; then chain the fields it
// adds.
void RegisterGoodsViewTypes(engine::Types& types) {
    // Comes before the records below, some of which have fields of types from the contract folder,
    // such as the HapticPattern behind the tooltip's entryHaptic.
    RegisterContractTypes(types);

    // These names serve as dictionary keys as well as field values: templates stored under "Small"
    // in goodViewTemplates are the ones FindGoodView searches for GoodSize::Small. Renaming one
    // here would affect both uses.
    types.Enum<GoodSize>(
        "GoodSize",
        {{"Medium", GoodSize::Medium}, {"Small", GoodSize::Small}, {"Large", GoodSize::Large}});
    // A document picks a text form by one of these four names; a new enumerator needs its own pair
    // here before data can use it.
    types.Enum<GoodTextFormatting>(
        "GoodTextFormatting", {{"XQuantity", GoodTextFormatting::XQuantity},
                               {"QuantityOnly", GoodTextFormatting::QuantityOnly},
                               {"DefaultAbbreviation", GoodTextFormatting::DefaultAbbreviation},
                               {"TimeLimit", GoodTextFormatting::TimeLimit}});

    // showIcon and hideText run in opposite senses, so showing both icon and text takes showIcon
    // true and hideText false, the pair that the default trail configuration sets. The same record
    // is nested in a list configuration under goodViewConfig.
    types.Struct<QuarloGoodViewConfig>("QuarloGoodViewConfig")
        .Field("goodEntryClip", &QuarloGoodViewConfig::goodEntryClip)
        .Field("goodEntryHaptic", &QuarloGoodViewConfig::goodEntryHaptic)
        .Field("goodSize", &QuarloGoodViewConfig::goodSize)
        .Field("playEnterAnimationOnShow", &QuarloGoodViewConfig::playEnterAnimationOnShow)
        .Field("playIdleAnimation", &QuarloGoodViewConfig::playIdleAnimation)
        .Field("secondaryTrailClip", &QuarloGoodViewConfig::secondaryTrailClip)
        .Field("secondaryTrailHaptic", &QuarloGoodViewConfig::secondaryTrailHaptic)
        .Field("showIcon", &QuarloGoodViewConfig::showIcon)
        .Field("hideText", &QuarloGoodViewConfig::hideText)
        .Field("statePreEntryOverride", &QuarloGoodViewConfig::statePreEntryOverride)
        .Field("triggerEndOverride", &QuarloGoodViewConfig::triggerEndOverride)
        .Field("triggerEntryOverride", &QuarloGoodViewConfig::triggerEntryOverride)
        .Field("triggerIdleOverride", &QuarloGoodViewConfig::triggerIdleOverride)
        .Field("entryDelayInSeconds", &QuarloGoodViewConfig::entryDelayInSeconds);

    // This is the record that a container holds as goodsEntryConfig and that GetGoodsEntryConfig
    // hands to the widgets, so it is registered ahead of the container kind.
    types.Struct<QuarloGoodsListEntryConfig>("QuarloGoodsListEntryConfig")
        .Field("secondaryTrailEntryClip", &QuarloGoodsListEntryConfig::secondaryTrailEntryClip)
        .Field("secondaryTrailEntryHaptic", &QuarloGoodsListEntryConfig::secondaryTrailEntryHaptic)
        .Field("sequentialEntryClips", &QuarloGoodsListEntryConfig::sequentialEntryClips)
        .Field("sequentialEntryHaptics", &QuarloGoodsListEntryConfig::sequentialEntryHaptics)
        .Field("sequentialThreshold", &QuarloGoodsListEntryConfig::sequentialThreshold)
        .Field("simultaneousEntryClip", &QuarloGoodsListEntryConfig::simultaneousEntryClip)
        .Field("simultaneousEntryHaptic", &QuarloGoodsListEntryConfig::simultaneousEntryHaptic);

    types.Struct<SerializableGoodBoosterSprite>("SerializableGoodBoosterSprite")
        .Field("boosterId", &SerializableGoodBoosterSprite::boosterId)
        .Field("boosterSprite", &SerializableGoodBoosterSprite::boosterSprite);

    using Container = QuarloGoodsViewBuiltInContentContainer;
    // The members named here are protected or private, and this function can reach them only
    // because the container declares it a friend; moving the block into a helper would lose that
    // access. The inherited ones have to be written as Container:: members, since a friend of the
    // derived class may not name protected members through the base. No name string is passed,
    // unlike for Struct and Component.
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("goodsEntryConfig", &Container::goodsEntryConfig)
        .Field("_fakeGoodSpriteMap", &Container::_fakeGoodSpriteMap)
        .Field("_gameItemGoodSpriteMap", &Container::_gameItemGoodSpriteMap)
        .Field("_globalTooltipButtonsDictionary", &Container::_globalTooltipButtonsDictionary)
        .Property(
            "goodViewTemplates", [](const Container& c) { return c.goodViewTemplates; },
            [](Container& c, Container::TemplatesBySize templates) {
                // The value arrives as the setter's own copy, so the nested dictionaries can be
                // moved into the container without copying them again.
                c.goodViewTemplates = std::move(templates);
                // This flag is why the dictionary is a property and not a plain field. Once it is
                // set, even by an empty dictionary, FindGoodView reports the missing size; while
                // it is false, the error says instead that no templates are set at all.
                c.hasGoodViewTemplates = true;
            });

    // The base view is registered as a type in its own right, with the eight shared fields and
    // nothing chained.
    View<QuarloGoodView>(types, "QuarloGoodView");
    Generic<QuarloGenericGoodView>(types, "QuarloGenericGoodView");
    // Has eleven fields in all: the ten that Generic registers and hiddenIconFormatting.
    Generic<QuarloGenericCurrencyGoodView>(types, "QuarloGenericCurrencyGoodView")
        .Field("hiddenIconFormatting", &QuarloGenericCurrencyGoodView::hiddenIconFormatting);
    Generic<QuarloGenericMultiIconGoodView>(types, "QuarloGenericMultiIconGoodView")
        .Field("_goodIcons", &QuarloGenericMultiIconGoodView::_goodIcons);
    Generic<QuarloGoodProgressView>(types, "QuarloGoodProgressView")
        .Field("_image", &QuarloGoodProgressView::_image)
        .Field("_loadingIndicator", &QuarloGoodProgressView::_loadingIndicator);
    View<QuarloGoodCoinsView>(types, "QuarloGoodCoinsView")
        .Field("coinsBalanceText", &QuarloGoodCoinsView::coinsBalanceText);
    // Field lists belong to one type each, so this view can use the key coinsBalanceText as the
    // coins view does. Documents for the gems view have to use that key, whatever the text shows.
    View<QuarloGoodGemsView>(types, "QuarloGoodGemsView")
        .Field("coinsBalanceText", &QuarloGoodGemsView::coinsBalanceText);
    View<QuarloGoodCraftingTokenView>(types, "QuarloGoodCraftingTokenView")
        .Field("craftingTokenBalanceText", &QuarloGoodCraftingTokenView::craftingTokenBalanceText);
    View<QuarloGoodEnergyView>(types, "QuarloGoodEnergyView")
        .Field("rewardedEnergyAmount", &QuarloGoodEnergyView::rewardedEnergyAmount);
    View<QuarloGoodCrownsView>(types, "QuarloGoodCrownsView")
        .Field("balanceText", &QuarloGoodCrownsView::balanceText);
    View<QuarloGoodTycoraRollView>(types, "QuarloGoodTycoraRollView")
        .Field("balanceText", &QuarloGoodTycoraRollView::balanceText);
    View<QuarloGoodXpView>(types, "QuarloGoodXpView")
        .Field("rewardedXpAmount", &QuarloGoodXpView::rewardedXpAmount);
    // The leading underscore is part of the key, so a document has to write
    // _rewardedGenieTokenAmount in full. Keys with and without an underscore both occur among the
    // views, as each follows the name of its member.
    View<QuarloGoodGenieTokenView>(types, "QuarloGoodGenieTokenView")
        .Field("_rewardedGenieTokenAmount", &QuarloGoodGenieTokenView::_rewardedGenieTokenAmount);
    View<QuarloGoodPromoView>(types, "QuarloGoodPromoView")
        .Field("_balanceText", &QuarloGoodPromoView::_balanceText);
    View<QuarloGoodTicketView>(types, "QuarloGoodTicketView")
        .Field("quantityText", &QuarloGoodTicketView::quantityText);
    View<QuarloGoodVoucherView>(types, "QuarloGoodVoucherView")
        .Field("quantityText", &QuarloGoodVoucherView::quantityText)
        .Field("voucherValue", &QuarloGoodVoucherView::voucherValue)
        .Field("defaultVoucherImage", &QuarloGoodVoucherView::defaultVoucherImage)
        .Field("partyVoucherImage", &QuarloGoodVoucherView::partyVoucherImage);
    View<QuarloGoodBagView>(types, "QuarloGoodBagView")
        .Field("bagsSpritesView", &QuarloGoodBagView::bagsSpritesView)
        .Field("image", &QuarloGoodBagView::image)
        .Field("textAmount", &QuarloGoodBagView::textAmount);
    View<QuarloGoodCollectiblePackView>(types, "QuarloGoodCollectiblePackView")
        .Field("quantityText", &QuarloGoodCollectiblePackView::quantityText)
        .Field("packImage", &QuarloGoodCollectiblePackView::packImage)
        .Field("packSprites", &QuarloGoodCollectiblePackView::packSprites)
        .Field("notificationHolder", &QuarloGoodCollectiblePackView::notificationHolder)
        .Field("notificationText", &QuarloGoodCollectiblePackView::notificationText)
        .Field("notificationImage", &QuarloGoodCollectiblePackView::notificationImage);
    View<QuarloGoodFakeView>(types, "QuarloGoodFakeView")
        .Field("goodImage", &QuarloGoodFakeView::goodImage)
        .Field("quantityText", &QuarloGoodFakeView::quantityText);
    View<QuarloGoodGameItemView>(types, "QuarloGoodGameItemView")
        .Field("goodImage", &QuarloGoodGameItemView::goodImage)
        .Field("quantityText", &QuarloGoodGameItemView::quantityText);
    // goodImage and quantityText are listed again through pointers to members of
    // QuarloGoodGameItemView, because each component has its fields written out in full. A field
    // added to the plain game item view has to be added here too if the time-limited one should
    // take it from data.
    View<QuarloGoodGameItemTimeLimitedView>(types, "QuarloGoodGameItemTimeLimitedView")
        .Field("goodImage", &QuarloGoodGameItemView::goodImage)
        .Field("quantityText", &QuarloGoodGameItemView::quantityText)
        .Field("infinityIconIndex", &QuarloGoodGameItemTimeLimitedView::infinityIconIndex);
    View<QuarloGoodBoosterView>(types, "QuarloGoodBoosterView")
        .Field("boosterSprites", &QuarloGoodBoosterView::boosterSprites)
        .Field("image", &QuarloGoodBoosterView::image)
        .Field("quantityText", &QuarloGoodBoosterView::quantityText);
    // Repeats the three fields of QuarloGoodBoosterView for the same reason as the time-limited
    // game item view above, then adds its own infinityIconIndex. The two lists have to be kept in
    // step.
    View<QuarloGoodBoosterTimeLimitedView>(types, "QuarloGoodBoosterTimeLimitedView")
        .Field("boosterSprites", &QuarloGoodBoosterView::boosterSprites)
        .Field("image", &QuarloGoodBoosterView::image)
        .Field("quantityText", &QuarloGoodBoosterView::quantityText)
        .Field("infinityIconIndex", &QuarloGoodBoosterTimeLimitedView::infinityIconIndex);
    View<QuarloGoodMissionItemView>(types, "QuarloGoodMissionItemView")
        .Field("balanceText", &QuarloGoodMissionItemView::balanceText)
        .Field("missionItemSprites", &QuarloGoodMissionItemView::missionItemSprites)
        .Field("image", &QuarloGoodMissionItemView::image);
    View<QuarloGoodAdsRemovalView>(types, "QuarloGoodAdsRemovalView")
        .Field("hoursText", &QuarloGoodAdsRemovalView::hoursText);
    View<QuarloGoodAvatarItemView>(types, "QuarloGoodAvatarItemView")
        .Field("avatarItemImage", &QuarloGoodAvatarItemView::avatarItemImage);
    View<QuarloGoodCardDeckSkinView>(types, "QuarloGoodCardDeckSkinView")
        .Field("skinImage", &QuarloGoodCardDeckSkinView::skinImage)
        .Field("skinNameText", &QuarloGoodCardDeckSkinView::skinNameText)
        .Field("darkened", &QuarloGoodCardDeckSkinView::darkened);
    // Nothing is chained, so data can set only the eight shared view fields on this type.
    View<QuarloGoodBattlePassActivationView>(types, "QuarloGoodBattlePassActivationView");
    RegisterCometTypes(types);
    // Also brings in the widget types and the overflow button with its tooltip, so those need no
    // call of their own here.
    RegisterGoodsListTypes(types);
    using Comets = QuarloCometContentContainer;
    // Registered through RegisterKind like the goods view container, after RegisterCometTypes has
    // described the comet records and components. All four members are bound directly, with no
    // setter that has to record whether a value was given.
    QuarloContentContainerBase::RegisterKind<Comets>(types)
        .Field("cometTemplateDictionary", &Comets::cometTemplateDictionary)
        .Field("genericGoodCometTemplate", &Comets::genericGoodCometTemplate)
        .Field("_cometGoodsConfigMap", &Comets::_cometGoodsConfigMap)
        .Field("_showCometOnlyIfTargetIsVisible", &Comets::_showCometOnlyIfTargetIsVisible);
}
