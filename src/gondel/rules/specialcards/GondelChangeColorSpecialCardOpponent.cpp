/*
 * Replays a colour pick that the server's answer already contains, so no input is awaited. The
 * post step reads the colour through AnsweredColor, reveals the card, plays the effect and
 * recolours the card with the inherited ChangeCardVisuals. That method reads CardUsageData, so
 * each path stores the colour there first.
 */
#include "gondel/rules/specialcards/GondelChangeColorSpecialCardOpponent.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "cardgame/messages/DebugLogUtils.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"

// A record of another type gives no colour and no log line, while a missing or unknown colour is
// logged; a missing one appears as '' in the message.
std::optional<std::string> GondelChangeColorSpecialCardOpponent::AnsweredColor() const {
    auto record =
        std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(DataContainer.PlayCardCommandDto);
    if (record == nullptr)
        return std::nullopt;
    const std::optional<std::string>& color = record->PlayedCardData.AdditionalData;
    if (!color || !IsColorLetter(*color)) {
        DebugLogUtils::Log(
            "Change color card answered without a color: '" + color.value_or(std::string()) + "'",
            LoggingLevel::Warn);
        return std::nullopt;
    }
    return color;
}

engine::Task<void> GondelChangeColorSpecialCardOpponent::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    const std::optional<Card> saved = PlayedCard();
    if (!std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(DataContainer.PlayCardCommandDto))
        co_return;
    const std::optional<std::string> color = AnsweredColor();
    // The game's last card is shown and recoloured at once, with neither the throw delay nor the
    // effect.
    if (IsGameLastCard()) {
        ShowCard();
        if (color && saved) {
            CardUsageData = *color;
            ChangeCardVisuals(*saved);
        }
        co_return;
    }
    // With the flag off, the card is neither put on the table here nor recoloured below; the
    // effect still plays.
    if (ShouldPlaceCardOnTable) {
        ShowCard();
        co_await Wait(THROW_DELAY_MS, "Opponent throw change color");
    }
    // Without a colour there is no pick to show; the card keeps its own.
    if (!color)
        co_return;
    // This call adds its own 300 ms wait, so after a throw the effect starts 800 ms or more after
    // ShowCard.
    const bool failed = co_await GetChangeColorPresenter();
    SpecialCardChangeColorPresenter* presenter = _specialCardComp.Get();
    if (failed || presenter == nullptr)
        co_return;
    presenter->DisableButtons();
    // Stored only once the effect is there, so an empty CardUsageData tells an owner of this
    // behaviour that no pick was shown.
    CardUsageData = *color;
    co_await presenter->ShowOppCardPressedAnimation(*color);
    if (ShouldPlaceCardOnTable && saved)
        ChangeCardVisuals(*saved);
    DestroyPresenter();
}

// Without a played card or a valid colour, the face and CardUsageData both stay as they are.
void GondelChangeColorSpecialCardOpponent::LastCardSpecialBehaviorPostThrow() {
    if (!std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(DataContainer.PlayCardCommandDto))
        return;
    const std::optional<Card> saved = PlayedCard();
    const std::optional<std::string> color = AnsweredColor();
    if (!saved || !color)
        return;
    CardUsageData = *color;
    ChangeCardVisuals(*saved);
}

void GondelChangeColorSpecialCardOpponent::ShowCard() {
    CardTablePlacementData placement("", DataContainer.Card.Get(), -1, true,
                                     std::vector<std::pair<std::string, int32_t>>{}, false);
    ShowCardOnTable(std::any(placement));
}
