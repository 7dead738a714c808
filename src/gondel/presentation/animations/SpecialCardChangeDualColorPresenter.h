#pragma once

#include <string>

#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"

// The dual change-colour card's effect: the client picks one of the two dual
// colours, "S" (red and yellow) or "F" (green and blue); a tapped card of a
// plain colour picks the dual colour that holds it. Main thread only.
class SpecialCardChangeDualColorPresenter : public SpecialCardChangeColorPresenter {
public:
    // "R" and "Y" become "S", "G" and "B" become "F"; any other letter stays.
    static std::string ChangeColorToDualColor(const std::string& color);

protected:
    // True unless the colour is one of "S", "F", "G", "R", "Y", "B".
    bool IsBadColorChosen(const std::string& color) const override;
    std::string ChosenColor(const std::string& color) const override {
        return ChangeColorToDualColor(color);
    }
};
