#pragma once

#include <optional>
#include <string>

#include "cardgame/records/Card.h"
#include "engine/core/Ref.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

// The client's change-colour card: before the play is sent the player picks
// the colour (a colour button or a hand card of that colour) while the hand
// and the draw pile are blocked; the pick travels as CardUsageData and the
// card is then shown in that colour, its data staying the card's own. Main
// thread only.
class GondelChangeColorSpecialCard : public GondelSpecialCardWithMvp {
public:
    static constexpr const char* SELECT_A_COLOR = "Select a color";
    // The choice on the game's last card, and when no choice can be asked.
    static constexpr const char* DEFAULT_COLOR = "R";

    ~GondelChangeColorSpecialCard() override;

    // The pick (see the class comment); "R" at once on the game's last card,
    // and, with an Error line, when the colour effect did not load.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // Also stops waiting for a pick.
    void Reconnect() override;
    bool IsPendingCommand() const override { return true; }
    std::string SetKeyedAssetKey() override { return GetChangeColorSpecialCardKeyedAssetKey(); }

    // The effect kept as a colour presenter, loaded 300 ms after the first
    // ask; true when there is none ("_specialCardComp is null").
    engine::Task<bool> GetChangeColorPresenter();
    // The effect's client pick, until CardUsageData holds a colour.
    engine::Task<void> WaitForPlayerChosenColor();
    // The first pick only: the listener removes itself.
    void ColorPicked(std::string color);
    // The played card shown in CardUsageData's colour; its data get saved's
    // type and value back.
    void ChangeCardVisuals(const Card& saved);

    std::string GetChangeColorSpecialCardKeyedAssetKey() const { return "ChangeColorSpecialCard"; }
    SpecialCardChangeColorPresenter* GetPresenterComponent() const {
        return dynamic_cast<SpecialCardChangeColorPresenter*>(_specialCardPresenter.Get());
    }

protected:
    // The played card counts as a plus-two ("D2") until restored; the
    // card's data before.
    std::optional<Card> ShowAsPlusTwo();

    engine::Ref<SpecialCardChangeColorPresenter> _specialCardComp;

private:
    void StopListening();

    bool m_stopped = false;
};
