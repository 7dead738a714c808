#pragma once

#include <memory>

#include "album/IAlbumJokerSwapView.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine
class GoodCollectiblePack;
class QuarloAlbumCardModel;
class QuarloAlbumCardView;
class QuarloAlbumSetModel;

// The joker swap overlay ("JokerSwapOverlay"): the missing card, grey, with
// the joker that would buy it. Accept trades the joker for the card through
// the album controller: on success the card turns to colour, "JokerSwap"
// plays, a completed set or album is shown and the overlay closes; on a
// refusal it stays open (the controller shows its error popup). Decline
// closes it and sends nothing. Made by the controller's JokerSwapCardClicked;
// its flows belong to it, so an overlay closed meanwhile is never touched.
class AlbumJokerSwapView : public PopupView, public IAlbumJokerSwapView {
public:
    static constexpr const char* JOKER_SPRITE_KEY = "Joker_{0}";
    static constexpr const char* JOKER_SWAP_ANIM = "JokerSwap";

    // The card's name and the joker's picture; the card view set up with no
    // joker (grey, without a swap button).
    engine::Task<void> Init(std::shared_ptr<const engine::Sprite> cardSprite,
                            std::shared_ptr<QuarloAlbumCardModel> cardModel,
                            std::shared_ptr<QuarloAlbumSetModel> setModel,
                            std::shared_ptr<GoodCollectiblePack> jokerCardModel) override;
    // Accept stays off from the tap until the answer has arrived, so a
    // second tap cannot spend a second joker; back on after a refusal.
    engine::Task<void> AcceptButtonPressed();
    void DeclineButtonPressed();
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetJokerImage(
        int32_t jokerMaxRarity);
    // "JokerSwap" on the popup's animator, then the length of the state it
    // plays; at once without that trigger.
    engine::Task<void> PlaySwapAnimation();

    // Template fields.
    engine::Ref<engine::Text> cardNameTitle;
    engine::Ref<QuarloAlbumCardView> cardView;
    engine::Ref<engine::Image> jokerImage;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> declineButton;

protected:
    void Enabled() override;

private:
    engine::Task<void> InitBody(std::shared_ptr<const engine::Sprite> cardSprite);
    engine::Task<void> AcceptBody();
    void SetAcceptEnabled(bool enabled);

    std::shared_ptr<QuarloAlbumCardModel> cardModel;
    std::shared_ptr<QuarloAlbumSetModel> setModel;
    std::shared_ptr<GoodCollectiblePack> jokerCardModel;
    bool m_accepting = false;
};
