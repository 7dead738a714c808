#pragma once

namespace engine {
class Types;
}

// Registers the match framework's views under their class names, so that
// table templates can name them: BaseQuestionPopupView (the popup flags,
// "TitleText", "MessageText", "AcceptBtnText", "DeclineBtnText"; methods
// "AcceptPressed", "DeclinePressed", "CloseButtonPressed") and
// CoreGameGenericPopup (the popup flags, "HeaderTitle", "MainText",
// "_closeBtn"; method "CloseButtonPressed"), the goods bag
// GoodsInventoryView (the goods tooltip button's fields, its comet anchors,
// delays and triggers under their names; method "ShowTooltip") and its step
// GoodsInventoryGameStep ("_inventoryAssetRef"). Call after the UI base's
// and the goods views' types; calling it again is harmless.
void RegisterCardgameViewTypes(engine::Types& types);
