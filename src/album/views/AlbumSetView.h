#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GoodCollectiblePack;
class QuarloAlbumSetModel;

// A set tile of the album's main screen: the set's icon, its new and
// completed marks or its progress, and in joker-pick mode whether the joker
// would complete the set or is too weak for it (a tile the joker cannot serve
// is shown locked, in grey). Made once by the main screen, redrawn by
// UpdateView; its click opens the set on the enclosing main screen in the
// same mode. Main thread only.
class AlbumSetView : public engine::Component {
public:
    // Redraws the tile for setModel. jokerCard is the joker of joker-pick
    // mode or null; isLocked forces the locked look.
    void UpdateView(bool isLocked, std::shared_ptr<GoodCollectiblePack> jokerCard);
    // The tile's click: the enclosing main screen's OpenSetClicked with the
    // set and the joker kept by the last UpdateView. The locked look does not
    // disable it.
    void ButtonSetClicked();

    void SetSetModel(std::shared_ptr<QuarloAlbumSetModel> set) { setModel = std::move(set); }
    const std::shared_ptr<QuarloAlbumSetModel>& SetModel() const { return setModel; }
    const std::shared_ptr<GoodCollectiblePack>& JokerCardModel() const { return jokerCardModel; }

    // Template fields; button is bound when the tile is enabled.
    engine::Ref<engine::Image> setImage;
    engine::Ref<engine::GameObject> newIcon;
    engine::Ref<engine::GameObject> completedIcon;
    engine::Ref<engine::GameObject> progressBarContainer;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::GameObject> completeSetIndication;
    engine::Ref<engine::GameObject> insufficientRarityIndication;
    engine::Ref<engine::Button> button;

protected:
    void Enabled() override;

private:
    std::shared_ptr<QuarloAlbumSetModel> setModel;
    std::shared_ptr<GoodCollectiblePack> jokerCardModel;
};
