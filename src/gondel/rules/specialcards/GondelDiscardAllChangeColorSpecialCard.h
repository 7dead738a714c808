#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cardgame/records/Card.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

// The client's discard-all card of a chosen colour: before the play is sent
// the player picks the colour on the colour effect, the pick travels as
// CardUsageData, and the hand's cards of that colour are discarded. The
// played card's data are its own again afterwards. Main thread only.
class GondelDiscardAllChangeColorSpecialCard : public GondelSpecialCardWithMvp {
public:
    ~GondelDiscardAllChangeColorSpecialCard() override;

    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    void Reconnect() override;
    bool IsPendingCommand() const override { return true; }
    std::string SetKeyedAssetKey() override;

    // The choice on the game's last card, and when no colour can be asked.
    virtual void SetLastCardDefualtUsageData();
    virtual std::shared_ptr<GondelChangeColorSpecialCard> GetChangeColorSpecialCard();
    virtual std::shared_ptr<GondelDiscardAllSpecialCard> GetDiscardAllVariant();
    // The value the card counts as during the pick, for the effect's face.
    virtual std::string GetNewValueForCardColoring() const { return "DA"; }

protected:
    std::shared_ptr<GondelChangeColorSpecialCard> _changeColorSpecialCard;
    std::shared_ptr<GondelDiscardAllSpecialCard> _discardAllSpecialCard;

private:
    engine::Task<void> ChooseAndDiscard(Card saved);
    // The pick's hand and draw restrictions reach the play-card step.
    void ForwardAvailability(std::shared_ptr<GondelClickableCardsStatusDTO> status);
    void SetPlayedCard(const std::string& type, const std::string& value);
};
