/*
 * Describes the album's view classes to the engine's type table, pairing a component name with its
 * class and field names with pointers to its members. Templates and scenes refer to components by
 * name, so the table has to be filled before they are read. No statement uses the result of
 * another, so their order carries no dependency. Every string repeats the C++ name exactly, but
 * the compiler does not compare the two.
 */
#include "album/views/RegisterAlbumViewTypes.h"

#include "album/views/AlbumButtonView.h"
#include "album/views/AlbumCompletedScreenView.h"
#include "album/views/AlbumGiftItemView.h"
#include "album/views/AlbumInfoScreenView.h"
#include "album/views/AlbumJokerSwapView.h"
#include "album/views/AlbumJokersScreenView.h"
#include "album/views/AlbumMainScreenView.h"
#include "album/views/AlbumMainView.h"
#include "album/views/AlbumPacksScreenView.h"
#include "album/views/AlbumScreenView.h"
#include "album/views/AlbumSetDisplayView.h"
#include "album/views/AlbumSetView.h"
#include "album/views/CardRarityStarView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "album/views/QuarloAlbumJokerView.h"
#include "album/views/QuarloAlbumPackView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Shortcut for a screen whose one registered field is the closeButton of AlbumScreenView; T has to
// be that class or derive from it. It returns nothing, so no further Field can be chained to it,
// and screens with fields of their own write the whole chain out instead.
template <typename T>
void Screen(engine::Types& types, const char* name) {
    // The member pointer is taken from AlbumScreenView whatever T is, while the component itself
    // is registered as T, so each screen keeps its own name in the table.
    types.Component<T>(name).Field("closeButton", &AlbumScreenView::closeButton);
}

}  // namespace

// To add a template field to a view, add the member to the class and a Field line to its chain
// here. Renaming a member breaks the build at its pointer, but not at its string: an old string
// still compiles, and data that uses the old name depends on it.
void RegisterAlbumViewTypes(engine::Types& types) {
    // This chain takes closeButton from AlbumMainView itself, not from AlbumScreenView as the
    // Screen helper does, so the helper does not fit here.
    types.Component<AlbumMainView>("AlbumMainView")
        .Field("mainAlbumBg", &AlbumMainView::mainAlbumBg)
        .Field("screensHolder", &AlbumMainView::screensHolder)
        .Field("closeButton", &AlbumMainView::closeButton);
    // These three calls differ only in type and name. A screen that gains a field has to move from
    // the helper to a full chain that still lists closeButton.
    Screen<AlbumScreenView>(types, "AlbumScreenView");
    Screen<AlbumGiftsScreenView>(types, "AlbumGiftsScreenView");
    Screen<AlbumArchiveScreenView>(types, "AlbumArchiveScreenView");
    // The closeButton line is repeated by hand in this chain and in those of the packs, info and
    // main screens. Each chain spells out its complete list of fields, with the inherited one
    // first.
    types.Component<AlbumJokersScreenView>("AlbumJokersScreenView")
        .Field("closeButton", &AlbumScreenView::closeButton)
        .Field("jokersHolder", &AlbumJokersScreenView::jokersHolder);
    // Both holders and cardViewTemplate are plain entries to the table; a chain says nothing about
    // which fields a template must fill, so that is for the view's own code to handle.
    types.Component<AlbumPacksScreenView>("AlbumPacksScreenView")
        .Field("closeButton", &AlbumScreenView::closeButton)
        .Field("packsHolder", &AlbumPacksScreenView::packsHolder)
        .Field("cardsContainer", &AlbumPacksScreenView::cardsContainer)
        .Field("cardViewTemplate", &AlbumPacksScreenView::cardViewTemplate);
    using Joker = QuarloAlbumJokerView;
    // All eight template fields of the tile are listed. Its remaining time and countdown
    // generation are left out: they are private run-time state, written by the tile itself. Seven
    // of the fields are Refs, while jokerRarityStarTemplate is a shared_ptr through which the tile
    // shares ownership of the template, so Field has to accept both kinds of member.
    types.Component<Joker>("QuarloAlbumJokerView")
        .Field("jokerButton", &Joker::jokerButton)
        .Field("jokerImage", &Joker::jokerImage)
        .Field("jokerCounter", &Joker::jokerCounter)
        .Field("jokerCounterText", &Joker::jokerCounterText)
        .Field("jokerExpiredTimer", &Joker::jokerExpiredTimer)
        .Field("jokerExpiredTimerText", &Joker::jokerExpiredTimerText)
        .Field("jokerRarityStarsHolder", &Joker::jokerRarityStarsHolder)
        .Field("jokerRarityStarTemplate", &Joker::jokerRarityStarTemplate);
    // Unlike the album screens above, this view registers no closeButton; its two buttons are
    // acceptButton and declineButton.
    types.Component<AlbumJokerSwapView>("AlbumJokerSwapView")
        .Field("cardNameTitle", &AlbumJokerSwapView::cardNameTitle)
        .Field("cardView", &AlbumJokerSwapView::cardView)
        .Field("jokerImage", &AlbumJokerSwapView::jokerImage)
        .Field("acceptButton", &AlbumJokerSwapView::acceptButton)
        .Field("declineButton", &AlbumJokerSwapView::declineButton);
    types.Component<AlbumInfoScreenView>("AlbumInfoScreenView")
        .Field("closeButton", &AlbumScreenView::closeButton)
        .Field("infoScreens", &AlbumInfoScreenView::infoScreens)
        .Field("nextButton", &AlbumInfoScreenView::nextButton)
        .Field("prevButton", &AlbumInfoScreenView::prevButton);
    using Main = AlbumMainScreenView;
    // The longest chain, shortened by the Main alias. The alias affects only the C++ side: the
    // table still sees the full name AlbumMainScreenView.
    types.Component<Main>("AlbumMainScreenView")
        .Field("closeButton", &AlbumScreenView::closeButton)
        .Field("albumTitleImage", &Main::albumTitleImage)
        .Field("albumTitleText", &Main::albumTitleText)
        .Field("topPanelHolder", &Main::topPanelHolder)
        .Field("mainScreen", &Main::mainScreen)
        .Field("specificSetView", &Main::specificSetView)
        .Field("prizesBoxBg", &Main::prizesBoxBg)
        .Field("prizesBoxTitle", &Main::prizesBoxTitle)
        .Field("prizesInnerBoxBg", &Main::prizesInnerBoxBg)
        .Field("prizesOneBalance", &Main::prizesOneBalance)
        .Field("prizesOneBalanceValue", &Main::prizesOneBalanceValue)
        .Field("prizesTwoBalances", &Main::prizesTwoBalances)
        .Field("prizesTwoBalanceTitleLeftPrize", &Main::prizesTwoBalanceTitleLeftPrize)
        .Field("prizesTwoBalanceValueLeftPrize", &Main::prizesTwoBalanceValueLeftPrize)
        .Field("prizesTwoBalanceTitleAlreadyCollected",
               &Main::prizesTwoBalanceTitleAlreadyCollected)
        .Field("prizesTwoBalanceValueAlreadyCollected",
               &Main::prizesTwoBalanceValueAlreadyCollected)
        .Field("setViewTemplate", &Main::setViewTemplate)
        .Field("setViewsHolder", &Main::setViewsHolder)
        .Field("infoButton", &Main::infoButton)
        .Field("jokerButton", &Main::jokerButton)
        .Field("giftsButton", &Main::giftsButton)
        .Field("packsButton", &Main::packsButton)
        .Field("archiveButton", &Main::archiveButton);
    // The class name differs from that of its header, AlbumSetDisplayView.h; the registered string
    // follows the class.
    types.Component<AlbumSpecificSetDisplayView>("AlbumSpecificSetDisplayView")
        .Field("setTitleImage", &AlbumSpecificSetDisplayView::setTitleImage)
        .Field("setTitleText", &AlbumSpecificSetDisplayView::setTitleText)
        .Field("cardsHolder", &AlbumSpecificSetDisplayView::cardsHolder)
        .Field("cardViewTemplate", &AlbumSpecificSetDisplayView::cardViewTemplate)
        .Field("leftArrow", &AlbumSpecificSetDisplayView::leftArrow)
        .Field("rightArrow", &AlbumSpecificSetDisplayView::rightArrow);
    types.Component<AlbumSetView>("AlbumSetView")
        .Field("setImage", &AlbumSetView::setImage)
        .Field("newIcon", &AlbumSetView::newIcon)
        .Field("completedIcon", &AlbumSetView::completedIcon)
        .Field("progressBarContainer", &AlbumSetView::progressBarContainer)
        .Field("fillImage", &AlbumSetView::fillImage)
        .Field("progressBarText", &AlbumSetView::progressBarText)
        .Field("completeSetIndication", &AlbumSetView::completeSetIndication)
        .Field("insufficientRarityIndication", &AlbumSetView::insufficientRarityIndication)
        .Field("button", &AlbumSetView::button);
    // Several names here resemble those of the joker tile, such as cardRarityStarTemplate and
    // jokerRarityStarTemplate. Field names belong to their component, so equal or similar names in
    // two chains do not meet.
    types.Component<QuarloAlbumCardView>("QuarloAlbumCardView")
        .Field("cardImage", &QuarloAlbumCardView::cardImage)
        .Field("cardFrame", &QuarloAlbumCardView::cardFrame)
        .Field("cardLabel", &QuarloAlbumCardView::cardLabel)
        .Field("cardName", &QuarloAlbumCardView::cardName)
        .Field("isCardNewLabel", &QuarloAlbumCardView::isCardNewLabel)
        .Field("cardRarityHolder", &QuarloAlbumCardView::cardRarityHolder)
        .Field("cardRarityStarTemplate", &QuarloAlbumCardView::cardRarityStarTemplate)
        .Field("cardJokerSwap", &QuarloAlbumCardView::cardJokerSwap)
        .Field("cardJokerSwapButton", &QuarloAlbumCardView::cardJokerSwapButton);
    types.Component<CardRarityStarView>("CardRarityStarView")
        .Field("starImage", &CardRarityStarView::starImage);
    // packImage is registered although the slot's Init never touches it.
    types.Component<QuarloAlbumPackView>("QuarloAlbumPackView")
        .Field("packButton", &QuarloAlbumPackView::packButton)
        .Field("packImage", &QuarloAlbumPackView::packImage)
        .Field("packCounter", &QuarloAlbumPackView::packCounter)
        .Field("packCounterText", &QuarloAlbumPackView::packCounterText);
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
    // The leading underscore of _comingSoonLabel is part of the registered name as well; dropping
    // it from the string would register a different field.
    types.Component<AlbumButtonView>("AlbumButtonView")
        .Field("_comingSoonLabel", &AlbumButtonView::_comingSoonLabel)
        .Field("button", &AlbumButtonView::button);
}
