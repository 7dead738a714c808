/*
 * Makes the development data viewer's component classes known to the engine's type registry by
 * pairing text names with member pointers. The main view comes first, then its opener, the two
 * kinds of list line, the detail panels and the bundle previewer. Header and source share the
 * GONDEL_DEV_TOOLS guard, so a caller needs the same guard or it does not compile in other builds.
 * The compiler checks the member pointers but not the text names, so a wrong string goes unnoticed
 * at build time.
 */
#include "messaging/popups/RegisterIMSDataViewTypes.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "messaging/popups/BundleViewerView.h"
#include "messaging/popups/IMSBonusViewer.h"
#include "messaging/popups/IMSDataViewOpener.h"
#include "messaging/popups/IMSDecisionViewer.h"
#include "messaging/popups/IMSListItemViewer.h"
#include "messaging/popups/IMSZoneViewer.h"
#include "messaging/popups/QuarloIMSDataView.h"
#include "messaging/popups/QuarloIMSGoodsItemDataView.h"
#include "messaging/popups/QuarloIMSItemDataView.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterIMSDataViewTypes(engine::Types& types) {
    using View = QuarloIMSDataView;
    // The registration is kept in a variable because PopupFields takes it first, to add the popup
    // base's fields; the view's own fields and methods are then chained onto the result.
    auto view = types.Component<View>("QuarloIMSDataView");
    PopupFields<View>(view)
        .Field("bannerGroupContent", &View::bannerGroupContent)
        .Field("bonusesGroupContent", &View::bonusesGroupContent)
        .Field("cashierGroupContent", &View::cashierGroupContent)
        .Field("decisionsGroupContent", &View::decisionsGroupContent)
        .Field("eventsGroupContent", &View::eventsGroupContent)
        .Field("izoneGroupContent", &View::izoneGroupContent)
        .Field("bonusViewer", &View::bonusViewer)
        .Field("bundleViewerView", &View::bundleViewerView)
        .Field("decisionViewer", &View::decisionViewer)
        .Field("zoneViewer", &View::zoneViewer)
        .Field("imsGoodsViewerView", &View::imsGoodsViewerView)
        .Field("cashierCustomeBundle", &View::cashierCustomeBundle)
        .Field("goodsIndicationText", &View::goodsIndicationText)
        .Field("imsListItem", &View::imsListItem)
        .Method("ButtonCloseClicked", &View::ButtonCloseClicked)
        .Method("LoadZoneById", &View::LoadZoneById)
        .Method("LoadEvent", &View::LoadEvent)
        .Method("LoadBonus", &View::LoadBonus)
        .Method("CashierItemClicked", &View::CashierItemClicked)
        .Method("CustomeBundlePathClicked", &View::CustomeBundlePathClicked);

    // The opener has no authored fields here, only the method that the development menus call by
    // name.
    types.Component<IMSDataViewOpener>("IMSDataViewOpener")
        .Method("Open", &IMSDataViewOpener::Open);
    // Only the caption is authored. The item id, zone, decision and callbacks are private and
    // arrive through InitData at run time, so they have no entry here.
    types.Component<QuarloIMSItemDataView>("QuarloIMSItemDataView")
        .Field("caption", &QuarloIMSItemDataView::caption)
        .Method("ItemClicked", &QuarloIMSItemDataView::ItemClicked);
    // The click method is ButtonClicked here but ItemClicked on the other line type, so a template
    // made for one cannot take over the other's method name. InitData is left out; it is
    // overloaded and takes a std::function, which code passes in directly.
    types.Component<QuarloIMSGoodsItemDataView>("QuarloIMSGoodsItemDataView")
        .Field("caption", &QuarloIMSGoodsItemDataView::caption)
        .Method("ButtonClicked", &QuarloIMSGoodsItemDataView::ButtonClicked);
    // Besides the background click, this panel offers Reset by name, which the bonus, decision and
    // zone panels below do not register.
    types.Component<IMSListItemViewer>("IMSListItemViewer")
        .Field("contentRoot", &IMSListItemViewer::contentRoot)
        .Field("imsGoodsItem", &IMSListItemViewer::imsGoodsItem)
        .Method("Reset", &IMSListItemViewer::Reset)
        .Method("BGClicked", &IMSListItemViewer::BGClicked);

    using Bonus = IMSBonusViewer;
    // The alias only shortens the member pointers; the registered name remains the full class
    // name. The field names keep the members' mixed capitals, such as BonusToken beside bonusType,
    // so a name has to be copied from the member and not derived from a naming rule.
    types.Component<Bonus>("IMSBonusViewer")
        .Field("BonusToken", &Bonus::BonusToken)
        .Field("bonusType", &Bonus::bonusType)
        .Field("Interval", &Bonus::Interval)
        .Field("IsEntitled", &Bonus::IsEntitled)
        .Field("NextBonusTime", &Bonus::NextBonusTime)
        .Field("NextStep", &Bonus::NextStep)
        .Field("Steps", &Bonus::Steps)
        .Field("listItemListViewer", &Bonus::listItemListViewer)
        .Field("payTableListViewer", &Bonus::payTableListViewer)
        .Method("BGClicked", &Bonus::BGClicked);
    using Decision = IMSDecisionViewer;
    // As with the bonus panel, the list viewers are fields of the panel next to its plain values,
    // so each panel is given its own references.
    types.Component<Decision>("IMSDecisionViewer")
        .Field("ID", &Decision::ID)
        .Field("Weight", &Decision::Weight)
        .Field("valuesListViewer", &Decision::valuesListViewer)
        .Field("zonesListViewer", &Decision::zonesListViewer)
        .Method("BGClicked", &Decision::BGClicked);
    using Zone = IMSZoneViewer;
    // MetaData and OriginMetaData are separate entries, as are Action and actionList; swapping two
    // such pointers of the same type would still compile and show the wrong value.
    // bundleViewerView is registered here as well as on the main view, so each of the two holds
    // its own reference.
    types.Component<Zone>("IMSZoneViewer")
        .Field("Action", &Zone::Action)
        .Field("ChildIds", &Zone::ChildIds)
        .Field("CloseBtnType", &Zone::CloseBtnType)
        .Field("DynamicContent", &Zone::DynamicContent)
        .Field("IsAssetBundle", &Zone::IsAssetBundle)
        .Field("IsBanner", &Zone::IsBanner)
        .Field("Languages", &Zone::Languages)
        .Field("Location", &Zone::Location)
        .Field("MetaData", &Zone::MetaData)
        .Field("OriginMetaData", &Zone::OriginMetaData)
        .Field("Order", &Zone::Order)
        .Field("PopupIndex", &Zone::PopupIndex)
        .Field("Source", &Zone::Source)
        .Field("TemplateID", &Zone::TemplateID)
        .Field("TrackImpressions", &Zone::TrackImpressions)
        .Field("TrackingData", &Zone::TrackingData)
        .Field("UseLimit", &Zone::UseLimit)
        .Field("ViewLimit", &Zone::ViewLimit)
        .Field("ZoneID", &Zone::ZoneID)
        .Field("actionList", &Zone::actionList)
        .Field("bundleViewerView", &Zone::bundleViewerView)
        .Field("expanderObject", &Zone::expanderObject)
        .Field("expanderText", &Zone::expanderText)
        .Method("BGClicked", &Zone::BGClicked)
        .Method("TextClicked", &Zone::TextClicked)
        .Method("FieldClicked", &Zone::FieldClicked)
        .Method("ExpanderClicked", &Zone::ExpanderClicked);
    // The spelling cashierCustomeBundle is part of the registered name and is also used by the
    // main view's field. Changing the string on one side alone would make the two differ, and
    // authored data that uses the old name would no longer match.
    types.Component<BundleViewerView>("BundleViewerView")
        .Field("cashierCustomeBundle", &BundleViewerView::cashierCustomeBundle)
        .Field("message", &BundleViewerView::message)
        .Field("objHolder", &BundleViewerView::objHolder)
        .Method("CloseBundleViewerClicked", &BundleViewerView::CloseBundleViewerClicked);
}

#endif  // GONDEL_DEV_TOOLS
