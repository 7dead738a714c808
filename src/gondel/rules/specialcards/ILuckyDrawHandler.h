#pragma once

class BaseCardPresenter;

// What the lucky-draw overlay tells when the client picks one of the offered
// cards; the play-card step implements it.
class ILuckyDrawHandler {
public:
    virtual ~ILuckyDrawHandler() = default;

    // cardPresenter: the picked card, owned by the overlay's view.
    virtual void LuckyDrawSelected(BaseCardPresenter* cardPresenter) = 0;
};
