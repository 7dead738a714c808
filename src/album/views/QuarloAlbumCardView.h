#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Template;
class Text;
}  // namespace engine
class GoodCollectiblePack;
class QuarloAlbumCardModel;
class QuarloAlbumSetModel;

// One collectible card: its art, frame, label, name, rarity stars and new
// mark, in colour when owned and in grey scale when not; in joker-pick mode a
// missing card the joker can reach shows a swap mark and its swap button.
// Made fresh for each use (set display, pack opening, swap overlay) and set
// up once by Init. The frame, label and star sprites load by key; a sprite
// that cannot be had leaves its image empty. Main thread only.
class QuarloAlbumCardView : public engine::Component {
public:
    // An ace uses the ace frame and label and shows a single star.
    static constexpr int32_t ACE_RARITY = 6;
    static constexpr const char* CARD_RARITY_KEY = "StarRarity_{0}";
    static constexpr const char* CARD_RARITY_DEFAULT_KEY = "StarRarity";
    static constexpr const char* CARD_REGULAR_FRAME_KEY = "CardRegularFrame";
    static constexpr const char* CARD_ACE_FRAME_KEY = "CardAceFrame";
    static constexpr const char* CARD_REGULAR_LABEL_KEY = "CardRegularLabel";
    static constexpr const char* CARD_ACE_LABEL_KEY = "CardAceLabel";

    // Shows the card at once (art, name, new mark, owned look, swap button),
    // then loads the label, frame and star sprites together and, when all
    // three have ended, sets the frame, the label and the stars. Callers
    // start it and do not await it; the loads belong to this view, so a view
    // destroyed meanwhile is never touched again.
    engine::Task<void> Init(std::shared_ptr<const engine::Sprite> cardSprite,
                            std::shared_ptr<QuarloAlbumCardModel> cardModel,
                            std::shared_ptr<QuarloAlbumSetModel> setModel,
                            std::shared_ptr<GoodCollectiblePack> jokerCardModel);
    // Art, frame and label in colour when owned, in grey scale when not.
    void UpdateCardOwnedView(bool isCardOwned);
    // The swap mark and button: shown and enabled while a joker is set that
    // reaches the card's rarity and the card is not owned; else hidden and
    // disabled.
    void UpdateCardJokerView();
    // The swap button's action: the controller opens the swap overlay with
    // the art shown, the card, its set and the joker (not awaited).
    void ButtonSwapJokerCardClicked();

    // The keyed sprite loads (null when the sprite cannot be had).
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetRarityImage(int32_t cardRarity);
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetCardFrameSprite(bool isAce);
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetCardLabelSprite(bool isAce);
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetKeyedAssetSprite(
        std::string key, std::string defaultKey);

    const std::shared_ptr<QuarloAlbumCardModel>& CardModel() const { return cardModel; }
    const std::shared_ptr<GoodCollectiblePack>& JokerCard() const { return jokerCard; }

    // Template fields.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> cardFrame;
    engine::Ref<engine::Image> cardLabel;
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::GameObject> isCardNewLabel;
    engine::Ref<engine::GameObject> cardRarityHolder;
    std::shared_ptr<engine::Template> cardRarityStarTemplate;
    engine::Ref<engine::Image> cardJokerSwap;
    engine::Ref<engine::Button> cardJokerSwapButton;

private:
    engine::Task<void> LoadSprites(bool isAce, int32_t rarity, bool owned);

    std::shared_ptr<QuarloAlbumCardModel> cardModel;
    std::shared_ptr<QuarloAlbumSetModel> setModel;
    std::shared_ptr<GoodCollectiblePack> jokerCard;
};
