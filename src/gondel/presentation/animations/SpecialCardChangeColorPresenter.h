#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardChangeColorView.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"
#include "gondel/rules/specialcards/SpecialCardChangeColorModel.h"

class BaseCardPresenter;

// The change-colour card's effect: the client picks a colour with a colour
// button or by tapping a card of that colour in the hand; the opponent's
// pick, sent by the server, is only shown. The change-colour rule listens
// to OnPlayerChoseColor, disables the buttons once it has the colour, waits
// for the colour's clip and destroys the effect. Main thread only.
class SpecialCardChangeColorPresenter : public SpecialCardPresenter {
public:
    // Class-wide, per world: the colour letter the client picked, from
    // whichever change-colour effect.
    static engine::Event<std::string>& OnPlayerChoseColor();

    // Starts the client's pick: the buttons and the hand's card taps report
    // (each subscribed once), and the overlay enters with its idle loop.
    void InitClientFlow();
    void DisableButtons();
    // The length of the view's colour-change clip, in whole milliseconds.
    engine::Task<void> WaitForColorChosenAnimation();
    // The opponent's pick of colour additionalData.
    engine::Task<void> ShowOppCardPressedAnimation(std::string additionalData);

    SpecialCardChangeColorView* GondelChangeColorView() const {
        return ViewAs<SpecialCardChangeColorView>();
    }
    SpecialCardChangeColorModel* GondelChangeColorModel() const {
        return ModelAs<SpecialCardChangeColorModel>();
    }

protected:
    void InitModel() override;
    void Destroyed() override;

    // A tap on a card in the static state picks the card's colour.
    virtual void ClientCardChosen(BaseCardPresenter* cardPresenter);
    // True unless the colour is one of "G", "R", "Y", "B".
    virtual bool IsBadColorChosen(const std::string& color) const;
    // The letter reported for a tapped card's colour; the same here.
    virtual std::string ChosenColor(const std::string& color) const { return color; }

    void PlayerPickedColor(std::string color);
    void PlayClientAnimationFlow();

    // Set by the first valid card tap; never cleared.
    bool _didChooseColor = false;
};
