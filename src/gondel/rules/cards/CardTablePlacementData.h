#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/Card.h"
#include "engine/core/Ref.h"
#include "gondel/rules/cards/CardGestureType.h"

// A request to place a played card (or only an accumulated-draw change) on
// the table, handed to the view director's PlaceTableObject as the object.
// Copyable; the card is held weakly.
class CardTablePlacementData {
public:
    static constexpr const char* LAST_CARD_THROW = "LastCard";
    static constexpr const char* REGULAR_THROW = "RegularThrow";
    static constexpr const char* EXCITED_THROW = "ExcitedThrow";

    // The throw id derived from the gesture (see SetThrowData); throwId is
    // what a special card keeps. lastCardPlayed may be null and is read only
    // here.
    CardTablePlacementData(std::string throwId, BaseCardPresenter* cardPresenter,
                           const Card* lastCardPlayed, CardGestureType gestureType,
                           bool isSpecialCard, int32_t accumulatedDraw, bool shouldRotate,
                           std::vector<std::pair<std::string, int32_t>> additionalParams,
                           bool isLastCard, bool shouldMitigateCardPile, bool shouldSkipThrow);
    // The throw id as given ("" for none).
    CardTablePlacementData(std::string throwId, BaseCardPresenter* cardPresenter,
                           int32_t accumulatedDraw, bool shouldRotate,
                           std::vector<std::pair<std::string, int32_t>> additionalParams,
                           bool shouldMitigateCardPile);

    // The game's last card throws as "LastCard"; a drag (or no gesture) as
    // "RegularThrow"; a tap, swipe or forced play keeps a special card's id
    // and otherwise gets "ExcitedThrow" only onto a card of another colour.
    void SetThrowData(CardGestureType gestureType, bool isSpecialCard, const Card* lastCardPlayed,
                      bool isLastCard);

    // -1 no change, -2 the floating cards go back to the pile, 0 the penalty
    // counter goes, a positive number is the penalty now in force.
    int32_t AccumulatedDraw = -1;
    std::vector<std::pair<std::string, int32_t>> AdditionalParams;
    engine::Ref<BaseCardPresenter> CardPresenter;
    // "" for none.
    std::string CardThrowId;
    bool ShouldMitigateCardPile = false;
    bool ShouldRotate = false;
    bool ShouldSkipThrow = false;
};
