#pragma once

#include <memory>

#include "album/model/QuarloAlbumSetModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Image;
class Template;
class Text;
}  // namespace engine
class AlbumMainScreenView;
class GoodCollectiblePack;

// The set display page of the album's main screen: one set's title art and
// name, its cards in set order and two arrows to the neighbouring sets. Each
// Init destroys the cards shown and makes new ones; a card's sprite loads end
// with it, so cards replaced by an arrow tap are never touched again. Main
// thread only.
class AlbumSpecificSetDisplayView : public engine::Component {
public:
    // Shows the set (with the joker of joker-pick mode, or null): cleans the
    // cards, keeps the set, its cards and the joker, starts InitView and sets
    // the arrows.
    void Init(std::shared_ptr<QuarloAlbumSetModel> albumSetModel,
              std::shared_ptr<GoodCollectiblePack> jokerCardModel);
    // Destroys every object under cardsHolder.
    void CleanData();
    // The title art and name, then one card view per card, each initialised
    // with its art from the sprite holder (not awaited). Owned by this view.
    engine::Task<void> InitView();
    // The right arrow while a next set exists, the left one while a previous
    // set exists.
    void InitArrowView();
    // The arrows' action (true for the right one): the main screen opens the
    // neighbouring set in the same mode.
    void Button_SetNavigationClicked(bool rightArrow);

    const std::shared_ptr<QuarloAlbumSetModel>& SetModel() const { return setModel; }
    const QuarloAlbumSetModel::Cards& CardsModels() const { return cardsModels; }

    // Template fields; the arrows carry buttons, bound when enabled.
    engine::Ref<engine::Image> setTitleImage;
    engine::Ref<engine::Text> setTitleText;
    engine::Ref<engine::GameObject> cardsHolder;
    std::shared_ptr<engine::Template> cardViewTemplate;
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;

protected:
    void Enabled() override;

private:
    engine::Ref<AlbumMainScreenView> mainScreen;
    std::shared_ptr<QuarloAlbumSetModel> setModel;
    QuarloAlbumSetModel::Cards cardsModels;
    std::shared_ptr<GoodCollectiblePack> jokerCard;
};
