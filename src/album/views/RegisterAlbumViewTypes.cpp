#include "album/views/RegisterAlbumViewTypes.h"

#include "album/views/AlbumButtonView.h"
#include "album/views/AlbumCompletedScreenView.h"
#include "album/views/AlbumGiftItemView.h"
#include "album/views/AlbumInfoScreenView.h"
#include "album/views/AlbumMainView.h"
#include "album/views/AlbumScreenButton.h"
#include "album/views/AlbumScreenView.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

template <typename T>
void Screen(engine::Types& types, const char* name) {
    types.Component<T>(name).Field("closeButton", &AlbumScreenView::closeButton);
}

}  // namespace

void RegisterAlbumViewTypes(engine::Types& types) {
    types.Component<AlbumMainView>("AlbumMainView")
        .Field("mainAlbumBg", &AlbumMainView::mainAlbumBg)
        .Field("screensHolder", &AlbumMainView::screensHolder)
        .Field("closeButton", &AlbumMainView::closeButton);
    Screen<AlbumScreenView>(types, "AlbumScreenView");
    Screen<AlbumGiftsScreenView>(types, "AlbumGiftsScreenView");
    Screen<AlbumArchiveScreenView>(types, "AlbumArchiveScreenView");
    Screen<AlbumJokersScreenView>(types, "AlbumJokersScreenView");
    Screen<AlbumPacksScreenView>(types, "AlbumPacksScreenView");
    types.Component<AlbumInfoScreenView>("AlbumInfoScreenView")
        .Field("closeButton", &AlbumScreenView::closeButton)
        .Field("infoScreens", &AlbumInfoScreenView::infoScreens)
        .Field("nextButton", &AlbumInfoScreenView::nextButton)
        .Field("prevButton", &AlbumInfoScreenView::prevButton);
    types.Component<AlbumScreenButton>("AlbumScreenButton")
        .Field("button", &AlbumScreenButton::button)
        .Field("screen", &AlbumScreenButton::screen);
    types.Component<AlbumCompletedScreenView>("AlbumCompletedScreenView")
        .Field("title", &AlbumCompletedScreenView::title)
        .Field("prizeTitleText", &AlbumCompletedScreenView::prizeTitleText)
        .Field("prizeValueText", &AlbumCompletedScreenView::prizeValueText)
        .Field("itemIcon", &AlbumCompletedScreenView::itemIcon)
        .Field("collectButton", &AlbumCompletedScreenView::collectButton)
        .Field("closeButton", &AlbumCompletedScreenView::closeButton);
    types.Component<AlbumGiftItemView>("AlbumGiftItemView")
        .Field("animator", &AlbumGiftItemView::animator)
        .Field("topImage", &AlbumGiftItemView::topImage)
        .Field("bottomImage", &AlbumGiftItemView::bottomImage)
        .Field("podiumImage", &AlbumGiftItemView::podiumImage)
        .Field("btn", &AlbumGiftItemView::btn)
        .Field("lockImg", &AlbumGiftItemView::lockImg)
        .Field("offColor", &AlbumGiftItemView::offColor)
        .Field("offColorAlbum2", &AlbumGiftItemView::offColorAlbum2);
    types.Component<AlbumButtonView>("AlbumButtonView")
        .Field("_comingSoonLabel", &AlbumButtonView::_comingSoonLabel)
        .Field("button", &AlbumButtonView::button);
}
