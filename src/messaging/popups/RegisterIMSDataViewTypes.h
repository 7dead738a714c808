#pragma once

#ifdef GONDEL_DEV_TOOLS

namespace engine {
class Types;
}

// The in-app-message data viewer of development builds: QuarloIMSDataView
// (the popup base's fields and its lists, panels and item template by their
// names; its loaders as methods), its list lines QuarloIMSItemDataView and
// QuarloIMSGoodsItemDataView ("caption"; methods "ItemClicked",
// "ButtonClicked"), the panels IMSListItemViewer, IMSBonusViewer,
// IMSDecisionViewer, IMSZoneViewer (fields by their names; methods
// "BGClicked", and the zone panel's "FieldClicked", "ExpanderClicked") and
// the previewer BundleViewerView (method "CloseBundleViewerClicked"), and
// the development menus' IMSDataViewOpener (method "Open").
void RegisterIMSDataViewTypes(engine::Types& types);

#endif  // GONDEL_DEV_TOOLS
