#include "cardgame/views/RegisterCardgameViewTypes.h"

#include "cardgame/views/BaseQuestionPopupView.h"
#include "cardgame/views/CoreGameGenericPopup.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterCardgameViewTypes(engine::Types& types) {
    auto question = types.Component<BaseQuestionPopupView>("BaseQuestionPopupView");
    PopupFields<BaseQuestionPopupView>(question)
        .Field("TitleText", &BaseQuestionPopupView::TitleText)
        .Field("MessageText", &BaseQuestionPopupView::MessageText)
        .Field("AcceptBtnText", &BaseQuestionPopupView::AcceptBtnText)
        .Field("DeclineBtnText", &BaseQuestionPopupView::DeclineBtnText)
        .Method("AcceptPressed", &BaseQuestionPopupView::AcceptPressed)
        .Method("DeclinePressed", &BaseQuestionPopupView::DeclinePressed);
    auto generic = types.Component<CoreGameGenericPopup>("CoreGameGenericPopup");
    PopupFields<CoreGameGenericPopup>(generic)
        .Field("HeaderTitle", &CoreGameGenericPopup::HeaderTitle)
        .Field("MainText", &CoreGameGenericPopup::MainText)
        .Field("_closeBtn", &CoreGameGenericPopup::_closeBtn);
}
