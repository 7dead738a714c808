/*
 * Shows the count only above 0; at 0 the text is still written, but its object is switched off.
 */
#include "gondel/presentation/table/GondelFloatingDeckView.h"

#include <string>

#include "engine/core/GameObject.h"

void GondelFloatingDeckView::UpdateNumberOfCards(int32_t numberOfCards) {
    engine::Text* text = numberOfCardsText.Get();
    if (text == nullptr)
        return;
    text->GameObject().SetActive(numberOfCards > 0);
    text->SetText(std::to_string(numberOfCards));
}
