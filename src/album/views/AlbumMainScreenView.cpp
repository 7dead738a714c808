/*
 * Runs the album popup's main page, which switches between the grid of set tiles, the page of one
 * set and a joker mode of the grid. InitMainScreen must come first: it subscribes to the
 * controller, makes the tiles and stores the callback for the other screens. After that the
 * controller's event leads to UpdateMainView, which reads the album again and redraws the existing
 * tiles. The header and the prize box are shared by the modes, so each change of mode has to set
 * them again.
 */
#include "album/views/AlbumMainScreenView.h"

#include <algorithm>
#include <utility>

#include "album/AlbumSpriteHolder.h"
#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumKeyedSprite.h"
#include "album/views/AlbumMainView.h"
#include "album/views/AlbumSetDisplayView.h"
#include "album/views/AlbumSetView.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// The text renderer's tag for the first sprite of the text's sprite set:
// the coin before the amount.
constexpr const char* COIN_SPRITE_TAG = "<sprite=0>";

// Template references may be unset; this and SetText skip those, so callers need no checks.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get())
        target->SetText(value);
}

std::string CoinsText(int64_t value) {
    return COIN_SPRITE_TAG + FormatUtilsExtension::FormatAmount(value);
}

}  // namespace

void AlbumMainScreenView::Enabled() {
    AlbumScreenView::Enabled();
    const std::pair<engine::Ref<engine::Button>*, AlbumScreens> buttons[] = {
        {&infoButton, AlbumScreens::Info},
        {&jokerButton, AlbumScreens::Jokers},
        {&giftsButton, AlbumScreens::Gifts},
        {&packsButton, AlbumScreens::Packs},
        {&archiveButton, AlbumScreens::Archive}};
    for (const auto& [button, screen] : buttons) {
        engine::Button* target = button->Get();
        if (target == nullptr)
            continue;
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*target);
        protection.RemoveAllOtherListeners();
        // The init-capture copies the screen out of the structured binding: the table is gone by
        // the time of a tap, and C++17 does not allow a binding to be captured by its plain name.
        protection.AddButtonClickedAction(
            [self = engine::Ref<AlbumMainScreenView>(this), screen = screen] {
                if (AlbumMainScreenView* view = self.Get())
                    view->ScreenButton(screen);
            });
    }
}

void AlbumMainScreenView::Destroyed() {
    // Without this the controller's event would still call the destroyed view. Remove takes the
    // same object and method pair that InitMainScreen passed to Add. A null controller leaves
    // nothing to unsubscribe from.
    if (QuarloCollectiblesController* controller = QuarloCollectiblesController::Existing())
        controller->UpdateAlbumMainScreenView.Remove(this, &AlbumMainScreenView::UpdateMainView);
    AlbumScreenView::Destroyed();
}

// Call once per view: the subscription and the tiles are added to what is there, not put in its
// place.
void AlbumMainScreenView::InitMainScreen(ScreenButtonClicked buttonClicked,
                                         std::shared_ptr<QuarloAlbumModel> album) {
    collectiblesController = &QuarloCollectiblesController::Instance();
    collectiblesController->UpdateAlbumMainScreenView.Add(this,
                                                          &AlbumMainScreenView::UpdateMainView);
    albumModel = std::move(album);
    // A missing album becomes an empty list, so the loops over the sets simply do nothing.
    albumSetModels = albumModel ? albumModel->GetSets() : QuarloAlbumModel::Sets{};

    const AlbumSpriteHolder& sprites = AlbumSpriteHolder::Instance();
    if (engine::Image* bg = prizesBoxBg.Get())
        bg->SetSprite(sprites.AlbumPrizesBoxBgSprite);
    for (const auto& inner : prizesInnerBoxBg)
        if (engine::Image* image = inner.Get())
            image->SetSprite(sprites.AlbumPrizesBoxInnerBgSprite);
    UpdateAlbumPrizesBoxView();
    if (AlbumMainView* popup = albumView.Get())
        popup->UpdateAlbumBg();
    ShowHeader();

    screenButtonClicked = std::move(buttonClicked);
    ShowPages(true, true, false);

    engine::GameObject* holder = setViewsHolder.Get();
    for (const auto& set : albumSetModels) {
        // Ends the loop instead of skipping one set, as without a holder or a template no later
        // set could get a tile either.
        if (holder == nullptr || !setViewTemplate)
            break;
        engine::GameObject* made = setViewTemplate->Instantiate(&holder->Transform());
        AlbumSetView* tile = made != nullptr ? made->GetComponent<AlbumSetView>() : nullptr;
        if (tile == nullptr)
            continue;
        // UpdateSetsView pairs tiles and sets by position, so tiles are added in the order of the
        // sets.
        albumSetViews.emplace_back(tile);
        // The set goes in first, since UpdateView is not given one. The null stands where joker
        // mode passes its joker.
        tile->SetSetModel(set);
        tile->UpdateView(false, nullptr);
    }

    // Left to the end, so that the header, the prizes and the tiles are in place before a
    // completed entry is shown.
    if (AlbumMainView* popup = albumView.Get())
        popup->CheckForCompletedPopups();
}

// Brings the page back to the normal grid from whichever mode it is in, closing an open set page
// as well. It serves both the controller's event and CloseButtonPressed when joker mode ends. The
// album is fetched again, as the controller may hold another one by now.
void AlbumMainScreenView::UpdateMainView() {
    jokerViewIsOn = false;
    albumModel =
        collectiblesController != nullptr ? collectiblesController->GetCurrentAlbum() : nullptr;
    albumSetModels = albumModel ? albumModel->GetSets() : QuarloAlbumModel::Sets{};
    ShowHeader();
    ShowPages(true, true, false);
    UpdateAlbumPrizesBoxView();
    UpdateSetsView();
}

void AlbumMainScreenView::UpdateSetsView() {
    // The tiles were made for the album's sets at the set-up; an album with
    // more sets since gets no tile for the extra ones.
    const size_t count = std::min(albumSetModels.size(), albumSetViews.size());
    for (size_t i = 0; i < count; ++i)
        if (AlbumSetView* tile = albumSetViews[i].Get()) {
            tile->SetSetModel(albumSetModels[i]);
            tile->UpdateView(false, nullptr);
        }
}

engine::Task<void> AlbumMainScreenView::UpdateJokerUseVIew(
    std::shared_ptr<GoodCollectiblePack> jokerCard) {
    return Run(&AlbumMainScreenView::JokerUseView, this, std::move(jokerCard));
}

// Joker mode keeps the same grid and tiles but hides the top panel, shows the joker's title and
// gives each tile the joker. It ends in UpdateMainView, which clears the flag and draws the tiles
// without a joker.
engine::Task<void> AlbumMainScreenView::JokerUseView(
    std::shared_ptr<GoodCollectiblePack> jokerCard) {
    if (!jokerCard)
        co_return;
    // Set before the wait for the title picture, so a close pressed on the grid meanwhile goes to
    // UpdateMainView and does not close the whole popup.
    jokerViewIsOn = true;
    if (collectiblesController != nullptr) {
        albumModel = collectiblesController->GetCurrentAlbum();
        albumSetModels = albumModel ? albumModel->GetSets() : QuarloAlbumModel::Sets{};
    }
    auto load = GetJokerTitleSprite(jokerCard->MaxRarity);
    std::shared_ptr<const engine::Sprite> title = co_await load;
    if (engine::Image* image = albumTitleImage.Get())
        image->SetSprite(std::move(title));
    SetText(albumTitleText, JOKER_TITLE_TEXT);
    ShowPages(false, true, false);
    for (const auto& tile : albumSetViews)
        if (AlbumSetView* view = tile.Get())
            view->UpdateView(false, jokerCard);
}

// A load that finds nothing gives null, which JokerUseView passes to the title image unchanged.
engine::Task<std::shared_ptr<const engine::Sprite>> AlbumMainScreenView::GetJokerTitleSprite(
    int32_t jokerMaxRarity) {
    return AlbumKeyedSprite::GetKeyedAssetSprite(
        AlbumKeyedSprite::Key(JOKER_TITLE_KEY, jokerMaxRarity), "");
}

// The bound buttons and the Button...Clicked methods all leave through here. Until InitMainScreen
// has stored the callback a tap does nothing.
void AlbumMainScreenView::ScreenButton(AlbumScreens screen) {
    if (screenButtonClicked)
        screenButtonClicked(screen);
}

void AlbumMainScreenView::ButtonInfoClicked() {
    ScreenButton(AlbumScreens::Info);
}

void AlbumMainScreenView::ButtonJokerClicked() {
    ScreenButton(AlbumScreens::Jokers);
}

void AlbumMainScreenView::ButtonGiftsClicked() {
    ScreenButton(AlbumScreens::Gifts);
}

void AlbumMainScreenView::ButtonPacksClicked() {
    ScreenButton(AlbumScreens::Packs);
}

void AlbumMainScreenView::ButtonArchiveClicked() {
    ScreenButton(AlbumScreens::Archive);
}

// Looks the set up by ID among the current models; an unknown ID changes nothing on the page. The
// prize box then shows this set's prize until CloseButtonPressed puts the album's amounts back.
// The joker, null outside joker mode, goes on to the set page.
void AlbumMainScreenView::OpenSetClicked(int32_t setId,
                                         std::shared_ptr<GoodCollectiblePack> jokerCardModel) {
    const std::shared_ptr<QuarloAlbumSetModel> set = GetSetModel(setId);
    if (!set)
        return;
    UpdateSetPrizesBoxView(*set);
    Show(mainScreen, false);
    Show(specificSetView, true);
    if (AlbumSpecificSetDisplayView* display = SetDisplay())
        display->Init(set, std::move(jokerCardModel));
}

// Steps to the neighbouring set without wrapping round: with 9 sets, right from index 8 gives 9
// and left from index 0 gives -1, and both are ignored.
void AlbumMainScreenView::ButtonSetNavigationClicked(
    bool rightArrow, const std::shared_ptr<QuarloAlbumSetModel>& setModel,
    std::shared_ptr<GoodCollectiblePack> jokerCardModel) {
    const int32_t index = GetSetIndex(setModel);
    // Without this stop an unknown set, index -1, would step right to index 0 and open the first
    // set.
    if (index < 0)
        return;
    const int32_t next = rightArrow ? index + 1 : index - 1;
    if (next < 0 || static_cast<size_t>(next) >= albumSetModels.size() || !albumSetModels[next])
        return;
    OpenSetClicked(albumSetModels[next]->ID(), std::move(jokerCardModel));
}

std::shared_ptr<QuarloAlbumSetModel> AlbumMainScreenView::GetSetModel(int32_t setId) const {
    for (const auto& set : albumSetModels)
        if (set && set->ID() == setId)
            return set;
    return nullptr;
}

// Compares pointers, not IDs: a model object that is not in the current list gives -1, even if a
// set with the same ID is there.
int32_t AlbumMainScreenView::GetSetIndex(
    const std::shared_ptr<QuarloAlbumSetModel>& setModel) const {
    const auto found = std::find(albumSetModels.begin(), albumSetModels.end(), setModel);
    return found == albumSetModels.end() ? -1
                                         : static_cast<int32_t>(found - albumSetModels.begin());
}

bool AlbumMainScreenView::IsLastSet(const std::shared_ptr<QuarloAlbumSetModel>& setModel) const {
    return GetSetIndex(setModel) != static_cast<int32_t>(albumSetModels.size()) - 1;
}

// Goes back one level per press: from a set page to the grid, from joker mode to the normal grid,
// and from there out of the popup. A set opened in joker mode leaves jokerViewIsOn set, so its
// first close returns to the joker grid, the second to the normal grid and the third closes the
// popup.
void AlbumMainScreenView::CloseButtonPressed() {
    const engine::GameObject* setDisplay = specificSetView.Get();
    if (setDisplay != nullptr && setDisplay->ActiveSelf()) {
        // The box still holds the set's prize from OpenSetClicked, so the album's amounts are
        // written back.
        UpdateAlbumPrizesBoxView();
        Show(mainScreen, true);
        Show(specificSetView, false);
        return;
    }
    if (!jokerViewIsOn) {
        AlbumMainView* popup = albumView.Get();
        // With albumView unset the popup is looked for among the parents, inactive ones included.
        if (popup == nullptr)
            popup = GameObject().GetComponentInParent<AlbumMainView>(engine::IncludeInactive::Yes);
        if (popup != nullptr)
            popup->CloseButtonPressed();
        return;
    }
    UpdateMainView();
}

// Chooses between one amount and two. With a total of 1000, 300 awarded and 700 remaining, the box
// shows 700 on the left and 300 on the right; with nothing awarded yet it shows 1000 alone. The
// Awarded state is tested first, so a finished album shows its total under the awarded title
// whatever the two amounts are. Without an album the box keeps what it showed.
void AlbumMainScreenView::UpdateAlbumPrizesBoxView() {
    if (!albumModel)
        return;
    const QuarloAlbumModel& album = *albumModel;
    const int64_t total = GoodCoinsExtensions::GetGoodsCoinsValue(album.TotalAlbumAndSetsGoods());
    if (album.State() == AlbumItemState::Awarded)
        UpdateSinglePrizeBox(total, ALBUM_PRIZES_AWARDED_TITLE);
    else if (album.AwardedCoins() != 0 && album.RemainingCoins() != 0)
        UpdateDoublePrizeBox(ALBUM_PRIZES_IN_PROGRESS_TITLE, album.RemainingCoins(),
                             ALBUM_PRIZES_TOTAL_PRIZE_TEXT, album.AwardedCoins(),
                             ALBUM_PRIZES_AWARDED_PRIZE_TEXT);
    else
        UpdateSinglePrizeBox(total, ALBUM_PRIZES_IN_PROGRESS_TITLE);
}

// A set's prize is shown as one amount; its state changes just the title.
void AlbumMainScreenView::UpdateSetPrizesBoxView(const QuarloAlbumSetModel& setModel) {
    UpdateSinglePrizeBox(GoodCoinsExtensions::GetGoodsCoinsValue(setModel.Prizes()),
                         setModel.State() == AlbumItemState::Awarded ? SET_PRIZE_AWARDED_TEXT
                                                                     : SET_PRIZE_IN_PROGRESS_TEXT);
}

// The two layouts exclude each other: each of the two methods turns the other's off, so a refresh
// can go from one to the other.
void AlbumMainScreenView::UpdateSinglePrizeBox(int64_t value, const std::string& title) {
    Show(prizesOneBalance, true);
    Show(prizesTwoBalances, false);
    SetText(prizesBoxTitle, title);
    SetText(prizesOneBalanceValue, CoinsText(value));
}

// The first pair fills the left side and the second the "already collected" side. Both pairs have
// the same types, so swapped arguments would still compile.
void AlbumMainScreenView::UpdateDoublePrizeBox(const std::string& boxTitle, int64_t value1,
                                               const std::string& title1, int64_t value2,
                                               const std::string& title2) {
    Show(prizesOneBalance, false);
    Show(prizesTwoBalances, true);
    SetText(prizesBoxTitle, boxTitle);
    SetText(prizesTwoBalanceTitleLeftPrize, title1);
    SetText(prizesTwoBalanceValueLeftPrize, CoinsText(value1));
    SetText(prizesTwoBalanceTitleAlreadyCollected, title2);
    SetText(prizesTwoBalanceValueAlreadyCollected, CoinsText(value2));
}

// Looked up on every call, not stored; null when the page or its component is missing, so the
// caller has to check.
AlbumSpecificSetDisplayView* AlbumMainScreenView::SetDisplay() const {
    engine::GameObject* page = specificSetView.Get();
    return page != nullptr ? page->GetComponent<AlbumSpecificSetDisplayView>() : nullptr;
}

// JokerUseView replaces both the title picture and the text, so both are restored here together.
void AlbumMainScreenView::ShowHeader() {
    if (engine::Image* image = albumTitleImage.Get())
        image->SetSprite(AlbumSpriteHolder::Instance().AlbumTitleSprite);
    SetText(albumTitleText, albumModel ? albumModel->AlbumName() : std::string());
}

// Callers in this class pass false for setDisplay, so each call also closes an open set page.
// OpenSetClicked switches pages itself and leaves the top panel alone, which keeps it hidden in
// joker mode.
void AlbumMainScreenView::ShowPages(bool topPanel, bool grid, bool setDisplay) {
    Show(topPanelHolder, topPanel);
    Show(mainScreen, grid);
    Show(specificSetView, setDisplay);
}
