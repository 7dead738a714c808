#include "lobby/views/RegisterLobbyViewTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/GondelClaimBonusPopupView.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterLobbyViewTypes(engine::Types& types) {
    types.Component<FlatAvatarView>("FlatAvatarView")
        .Field("avatarImage", &FlatAvatarView::avatarImage);
    auto awarded = types.Component<BonusAwardedPopupView>("BonusAwardedPopupView");
    PopupFields<BonusAwardedPopupView>(awarded)
        .Field("quarloGoodsPanelHolder", &BonusAwardedPopupView::quarloGoodsPanelHolder)
        .Field("button", &BonusAwardedPopupView::button)
        .Field("ctaText", &BonusAwardedPopupView::ctaText);
    auto gondel = types.Component<GondelClaimBonusPopupView>("GondelClaimBonusPopupView");
    PopupFields<GondelClaimBonusPopupView>(gondel)
        .Field("quarloGoodsPanelHolder", &GondelClaimBonusPopupView::quarloGoodsPanelHolder)
        .Field("button", &GondelClaimBonusPopupView::button)
        .Field("ctaText", &GondelClaimBonusPopupView::ctaText)
        .Field("_goodsPanelView", &GondelClaimBonusPopupView::_goodsPanelView)
        .Method("ButtonClicked", &GondelClaimBonusPopupView::ButtonClicked);
}
