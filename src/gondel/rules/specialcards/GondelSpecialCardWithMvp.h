#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "cardgame/records/Card.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"
#include "gondel/rules/specialcards/GondelSpecialCard.h"

// A special-card behaviour with an effect presenter of its own, instantiated
// from the template of SetKeyedAssetKey under the table's Default canvas.
// The template is loaded at most once per behaviour, even when the load
// failed. Main thread only.
class GondelSpecialCardWithMvp : public GondelSpecialCard {
public:
    // Both run Init first when it has not run; its result is not read.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // Destroys the presenter's object when it is still there.
    void Reconnect() override;
    bool ShouldSkipThrow() const override { return false; }
    // The template key of the effect presenter.
    virtual std::string SetKeyedAssetKey() = 0;

    // Loads and instantiates the effect; false (and no presenter) without a
    // Default canvas, a template, or a SpecialCardPresenter on its root.
    engine::Task<bool> Init();
    // The card ends the match for its player: the hand is empty and, in a
    // match of phases, the seat is in the last phase.
    bool IsGameLastCard() const;
    // The player's hand is empty.
    bool IsPhaseLastCard() const;

protected:
    // The played card's data now; none without a card.
    std::optional<Card> PlayedCard() const;
    // The played card's data take the card's type and value.
    void RestoreCard(const Card& card);
    // The letter of a colour a card can be shown in.
    static bool IsColorLetter(const std::string& color);
    // Hands obj (the card presenter or a CardTablePlacementData) to the view
    // director's placement for the card's seat as a new card on the table;
    // done at once without a director.
    engine::Task<void> PlaceOnTable(std::any obj);
    // An opponent's played card comes into sight: placed without waiting,
    // then revealed as RevealOnTable does.
    void ShowCardOnTable(std::any obj);
    // The played card's shadow on, the seat's hand re-spread (sorted), the
    // card face up.
    void RevealOnTable();
    // Destroys the effect presenter's object when it is still there.
    void DestroyPresenter();
    // A fixed wait on the engine's clock, registered as a Delay task
    // ("Delay <ms>" unless named).
    static engine::Task<void> Wait(int32_t milliseconds, std::string name = "");

    engine::Ref<SpecialCardPresenter> _specialCardPresenter;
    engine::Ref<engine::RectTransform> _canvasRectTrans;
    bool _didInit = false;
    std::string _mvpKeyedAssetKey;

private:
    engine::Task<void> InitOnce();
};
