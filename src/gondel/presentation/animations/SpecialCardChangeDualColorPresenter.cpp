/*
 * Narrows the colour pick to two dual letters while still accepting cards of the four plain
 * colours.
 */
#include "gondel/presentation/animations/SpecialCardChangeDualColorPresenter.h"

std::string SpecialCardChangeDualColorPresenter::ChangeColorToDualColor(const std::string& color) {
    if (color == "R" || color == "Y")
        return "S";
    if (color == "G" || color == "B")
        return "F";
    return color;
}

// "R" passes through the base check and is then reported as "S"; "S" itself passes here.
bool SpecialCardChangeDualColorPresenter::IsBadColorChosen(const std::string& color) const {
    return !(color == "S" || color == "F") &&
           SpecialCardChangeColorPresenter::IsBadColorChosen(color);
}
