/*
 * Adds one compile-time clip name, shared by all instances, to the empty base model.
 */
#pragma once

#include "gondel/rules/specialcards/SpecialCardModel.h"

// The change-colour effect's model.
class SpecialCardChangeColorModel : public SpecialCardModel {
public:
    static constexpr const char* ANIMATION_COLOR_PRESSED_NAME = "Blue_Pressed_ChangeColor";
};
