#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "album/model/QuarloAlbumModel.h"
#include "album/views/AlbumScreenView.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Template;
class Text;
}  // namespace engine
class AlbumSetView;
class AlbumSpecificSetDisplayView;
class GoodCollectiblePack;
class QuarloCollectiblesController;

// The album popup's home screen: the album's title art and name, the prize
// box, the grid of set tiles, the buttons to the other screens, and the set
// display that takes the grid's place when a set is opened.
//
// In joker-pick mode (entered from the jokers screen) the header asks to
// pick a card, the top panel is hidden and every tile shows whether the joker
// can serve its set. The close button backs out of a set display, then out of
// joker-pick mode, and otherwise closes the album. Set up once by the popup
// (InitMainScreen); refreshed to the plain grid whenever the controller
// raises UpdateAlbumMainScreenView. Main thread only.
class AlbumMainScreenView : public AlbumScreenView {
public:
    static constexpr const char* ALBUM_PRIZES_IN_PROGRESS_TITLE = "Total Prizes";
    static constexpr const char* ALBUM_PRIZES_AWARDED_TITLE = "You've Won It All";
    static constexpr const char* ALBUM_PRIZES_AWARDED_PRIZE_TEXT = "Already Collected";
    static constexpr const char* ALBUM_PRIZES_TOTAL_PRIZE_TEXT = "Complete To Win";
    static constexpr const char* SET_PRIZE_AWARDED_TEXT = "Already Collected";
    static constexpr const char* SET_PRIZE_IN_PROGRESS_TEXT = "Set's Prize";
    static constexpr const char* JOKER_TITLE_KEY = "JokerTitle_{0}";
    static constexpr const char* JOKER_TITLE_TEXT = "Pick A Card";

    using ScreenButtonClicked = std::function<void(AlbumScreens)>;

    AlbumScreens AlbumScreenType() const override { return AlbumScreens::Main; }

    // Once, by the popup right after it showed Main: subscribes to the
    // controller's refresh, shows the album's prizes and header, makes one
    // tile per set and ends with the popup's first queued completed entry.
    // A null album shows an empty grid.
    void InitMainScreen(ScreenButtonClicked screenButtonClicked,
                        std::shared_ptr<QuarloAlbumModel> albumModel);
    // The plain grid of the controller's current album, out of joker-pick
    // mode; the tiles of the set-up are reused.
    void UpdateMainView();
    // Joker-pick mode for jokerCard: waits for the joker's title art (none
    // found: an empty header image), then the header, the panels and every
    // tile. The prize box stays. Started, not awaited; owned by this screen.
    engine::Task<void> UpdateJokerUseVIew(std::shared_ptr<GoodCollectiblePack> jokerCard);

    // The navigation buttons' actions: the callback with Info, Jokers,
    // Gifts, Packs or Archive; nothing without a callback.
    void ButtonInfoClicked();
    void ButtonJokerClicked();
    void ButtonGiftsClicked();
    void ButtonPacksClicked();
    void ButtonArchiveClicked();

    // The set display of setId in place of the grid, with its prize;
    // nothing for an id that is not in the album.
    void OpenSetClicked(int32_t setId, std::shared_ptr<GoodCollectiblePack> jokerCardModel);
    // The set after (rightArrow) or before setModel, with the same joker;
    // nothing past either end.
    void ButtonSetNavigationClicked(bool rightArrow,
                                    const std::shared_ptr<QuarloAlbumSetModel>& setModel,
                                    std::shared_ptr<GoodCollectiblePack> jokerCardModel);
    // The first set of the album with that ID, or null.
    std::shared_ptr<QuarloAlbumSetModel> GetSetModel(int32_t setId) const;
    // The set's position among the album's sets; -1 when absent.
    int32_t GetSetIndex(const std::shared_ptr<QuarloAlbumSetModel>& setModel) const;
    // True when the set is not the album's last one (a next set exists).
    bool IsLastSet(const std::shared_ptr<QuarloAlbumSetModel>& setModel) const;
    // Out of a set display, else the album closed, else out of joker-pick
    // mode.
    void CloseButtonPressed() override;

    void UpdateAlbumPrizesBoxView();
    void UpdateSetPrizesBoxView(const QuarloAlbumSetModel& setModel);
    void UpdateSinglePrizeBox(int64_t value, const std::string& title);
    void UpdateDoublePrizeBox(const std::string& boxTitle, int64_t value1,
                              const std::string& title1, int64_t value2, const std::string& title2);
    void UpdateSetsView();
    // The sprite "JokerTitle_{jokerMaxRarity}", or null.
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetJokerTitleSprite(
        int32_t jokerMaxRarity);

    bool JokerViewIsOn() const { return jokerViewIsOn; }
    const std::vector<engine::Ref<AlbumSetView>>& AlbumSetViews() const { return albumSetViews; }
    // The set display on specificSetView, or null.
    AlbumSpecificSetDisplayView* SetDisplay() const;

    // Template fields; the five navigation buttons are bound when enabled.
    engine::Ref<engine::Image> albumTitleImage;
    engine::Ref<engine::Text> albumTitleText;
    engine::Ref<engine::GameObject> topPanelHolder;
    engine::Ref<engine::GameObject> mainScreen;
    engine::Ref<engine::GameObject> specificSetView;
    engine::Ref<engine::Image> prizesBoxBg;
    engine::Ref<engine::Text> prizesBoxTitle;
    std::vector<engine::Ref<engine::Image>> prizesInnerBoxBg;
    engine::Ref<engine::GameObject> prizesOneBalance;
    engine::Ref<engine::Text> prizesOneBalanceValue;
    engine::Ref<engine::GameObject> prizesTwoBalances;
    engine::Ref<engine::Text> prizesTwoBalanceTitleLeftPrize;
    engine::Ref<engine::Text> prizesTwoBalanceValueLeftPrize;
    engine::Ref<engine::Text> prizesTwoBalanceTitleAlreadyCollected;
    engine::Ref<engine::Text> prizesTwoBalanceValueAlreadyCollected;
    std::shared_ptr<engine::Template> setViewTemplate;
    engine::Ref<engine::GameObject> setViewsHolder;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Button> jokerButton;
    engine::Ref<engine::Button> giftsButton;
    engine::Ref<engine::Button> packsButton;
    engine::Ref<engine::Button> archiveButton;

protected:
    void Enabled() override;
    void Destroyed() override;

private:
    engine::Task<void> JokerUseView(std::shared_ptr<GoodCollectiblePack> jokerCard);
    void ScreenButton(AlbumScreens screen);
    void ShowHeader();
    void ShowPages(bool topPanel, bool grid, bool setDisplay);

    ScreenButtonClicked screenButtonClicked;
    std::vector<engine::Ref<AlbumSetView>> albumSetViews;
    std::shared_ptr<QuarloAlbumModel> albumModel;
    QuarloAlbumModel::Sets albumSetModels;
    QuarloCollectiblesController* collectiblesController = nullptr;
    bool jokerViewIsOn = false;
};
