#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/revive/IReviveAboutToLoseScreen.h"
#include "gondel/lobby/boosters/ReviveAboutToLoseScreenView.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine
class QuarloGoodsListView;

// The about-to-lose screen with the revive's price: the stars, "x{n}" extra
// cards for the opponent, the price as a text with the currency's sprite and
// as a goods list, and the request-revive and give-up buttons. The revive
// flow sets its loading look while a request runs and closes it through
// CloseRequested, which plays the price's trail before the close action.
// The animator's "Entry" plays on every enable and its state is held while
// the screen is hidden.
class ReviveAboutToLoseScreenViewV2 : public ReviveAboutToLoseScreenView,
                                      public IReviveAboutToLoseScreen {
public:
    static constexpr int32_t MAX_STARS_AMOUNT = 6;
    static constexpr int32_t STARS_TO_SHOW_ON_MAX = 3;
    static constexpr const char* ONE_BUTTON_PRICE_TEXT = "<sprite={0}>{1}";
    // Seconds of game time between the trail's start and the close action.
    static constexpr float DELAY_BEFORE_CLOSE_ACTION = 0.8f;
    static constexpr const char* ENTRY_ANIMATION_TRIGGER = "Entry";

    // Set in the template.
    engine::Ref<engine::Button> _requestReviveButton;
    engine::Ref<engine::Button> _giveUpButton;
    engine::Ref<engine::GameObject> _loadingButton;
    engine::Ref<engine::Text> _gemsReviveText;
    engine::Ref<engine::GameObject> _phasesParent;
    engine::Ref<QuarloGoodsListView> _secondaryTrailGoodsListView;
    engine::Ref<engine::Animator> _animator;
    // Raised once the screen has closed (the wrapper's close).
    engine::UiEvent<> _closeAction;

    void InitView(IGameDataProvider* provider) override;
    // As the base; without data, a phase model (a match of one phase),
    // templates or parents the stars' holder is hidden instead.
    void SetStarsView(const GondelStartGameCommandDTO* data) override;
    int32_t GetMaxStarsAmount() const override { return MAX_STARS_AMOUNT; }
    int32_t GetStarsToShowOnMax() const override { return STARS_TO_SHOW_ON_MAX; }
    void SetCardsView(int32_t extraOpponentMoves) override;
    // The revive's price in the text and the goods list. No price, or a
    // quantity of 0 or less, logs an Error and changes nothing; a currency
    // without a text sprite leaves the text as it was.
    void SetGoodCostView(IGameDataProvider* provider);
    // Loading: the loading object instead of the request button, and
    // give-up not interactable; not loading: the reverse.
    void SetLoadingView(bool showLoading) override;
    void RequestReviveButtonInteractable(bool interactable) override;
    void GiveUpButtonInteractable(bool interactable);
    // Starts the price's trail, waits DELAY_BEFORE_CLOSE_ACTION and raises
    // _closeAction. Ends with the screen if it goes first.
    engine::Task<void> CloseRequested() override;
    // The price's trail alone, not awaited.
    void ShowSecondaryTrail();

protected:
    void Enabled() override;
    void Start() override;

private:
    engine::Task<void> CloseRequestedTask();

    int32_t _entryAnimationTriggerHashed = engine::Animator::StringToHash(ENTRY_ANIMATION_TRIGGER);
};
