#pragma once

#include <memory>

#include "album/views/AlbumScreenView.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class QuarloAlbumPackView;
class QuarloCollectiblesOpenPackModel;

// The packs screen: six slots (child k of packsHolder for max rarity k + 1)
// with the number of packs of that rarity the player owns, jokers included.
// A slot's tap opens one pack through the server and deals its cards into
// cardsContainer one by one, holds them and takes them away. While an
// opening runs, further taps and the close button are ignored; every way out
// of an opening (refusal, error, a drawn card the album lacks) makes the
// screen idle again. The slots are filled the first time the screen is shown
// and after every opening.
class AlbumPacksScreenView : public AlbumScreenView {
public:
    static constexpr int32_t MAX_RARITY = 6;
    static constexpr engine::Duration DEAL_INTERVAL = engine::Milliseconds(500);
    static constexpr engine::Duration HOLD_TIME = engine::Milliseconds(1000);
    static constexpr engine::Duration TAKE_INTERVAL = engine::Milliseconds(150);

    AlbumScreens AlbumScreenType() const override { return AlbumScreens::Packs; }
    // Shows the screen; Init the first time.
    void ShowScreen(ClosedAction closedAlbumScreenAction) override;
    // Ignored while an opening runs.
    void CloseButtonPressed() override;
    // Starts each slot's Init with its packs of the last opened album; a
    // slot the holder lacks is skipped with a Warn line.
    void Init();
    // The slots' tap: one opening at a time (started, not awaited).
    engine::Task<void> OpenPackClicked(int32_t packMaxRarity, QuarloAlbumPackView* albumPackView);
    // Deals the drawn cards (500 ms apart), holds them 1,000 ms and takes
    // them away (150 ms apart), in game time. A drawn card the album lacks is
    // skipped with a Warn line.
    engine::Task<void> PlayOpenPackSequence_Async(
        std::shared_ptr<QuarloCollectiblesOpenPackModel> openPack);

    bool OpenPackAnimationRunning() const { return openPackAnimationRunning; }

    // Template fields.
    engine::Ref<engine::GameObject> packsHolder;
    engine::Ref<engine::GameObject> cardsContainer;
    std::shared_ptr<engine::Template> cardViewTemplate;

private:
    engine::Task<void> OpenPack(int32_t packMaxRarity);
    engine::Task<void> OpenPackSequence(std::shared_ptr<QuarloCollectiblesOpenPackModel> openPack);

    bool openPackAnimationRunning = false;
    bool m_slotsFilled = false;
};
