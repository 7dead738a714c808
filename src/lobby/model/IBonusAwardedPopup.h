#pragma once

#include <functional>

class QuarloGoodsList;

// The part of a bonus-awarded popup the bonus controller calls, so that it
// finds the popup's view without linking the views room
// (BonusAwardedPopupView implements it, and so every popup variant does).
class IBonusAwardedPopup {
public:
    virtual ~IBonusAwardedPopup() = default;

    // Shows goodsList (a copy is kept); with autoClaim the goods fly at
    // once. popupClosed runs when the player leaves the popup; may be empty.
    virtual void InitView(const QuarloGoodsList& goodsList, bool autoClaim,
                          std::function<void()> popupClosed) = 0;

protected:
    IBonusAwardedPopup() = default;
};
