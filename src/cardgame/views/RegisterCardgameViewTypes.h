#pragma once

namespace engine {
class Types;
}

// Registers the match framework's views under their class names, so that
// table templates can name them: BaseQuestionPopupView (the popup flags,
// "TitleText", "MessageText", "AcceptBtnText", "DeclineBtnText"; methods
// "AcceptPressed", "DeclinePressed", "CloseButtonPressed") and
// CoreGameGenericPopup (the popup flags, "HeaderTitle", "MainText",
// "_closeBtn"; method "CloseButtonPressed"). Call after the UI base's types;
// calling it again is harmless.
void RegisterCardgameViewTypes(engine::Types& types);
