#pragma once

#include "ui/RegisterUiBaseTypes.h"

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

// The question popup's template fields and buttons (the popup flags,
// "TitleText", "MessageText", "AcceptBtnText", "DeclineBtnText"; methods
// "AcceptPressed", "DeclinePressed", "CloseButtonPressed"), for the
// registration of every popup derived from BaseQuestionPopupView, here and
// in the games.
template <typename T, typename Registration>
Registration& QuestionPopupFields(Registration& registration) {
    PopupFields<T>(registration)
        .Field("TitleText", &T::TitleText)
        .Field("MessageText", &T::MessageText)
        .Field("AcceptBtnText", &T::AcceptBtnText)
        .Field("DeclineBtnText", &T::DeclineBtnText)
        .Method("AcceptPressed", &T::AcceptPressed)
        .Method("DeclinePressed", &T::DeclinePressed);
    return registration;
}
