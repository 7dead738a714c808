/*
 * Paints tick and background from the flag alone and stores nothing, so repeated calls are
 * harmless.
 */
#include "ui/LanguageButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void LanguageButtonView::SetLanguageButtonView(bool turnOn) {
    if (_selectedLanguageIcon)
        _selectedLanguageIcon->SetActive(turnOn);
    if (_LanguageBG)
        _LanguageBG->SetColor(turnOn ? selectedColor : notSelectedColor);
}
