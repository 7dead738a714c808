/*
 * Fills one cell of the bid strip and switches it between its looks; each part is looked up on
 * use, so a part that is not there is skipped.
 */
#include "cardgame/players/BidCellView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void BidCellView::Setup(int32_t value, bool isBlocked) {
    Value = value;
    const std::string text = std::to_string(value);
    if (engine::Text* normal = _text.Get()) {
        normal->SetText(text);
        // Color is written only for a blocked cell; Setup with false leaves the text's present
        // color.
        if (isBlocked)
            normal->SetColor(_disabledColor);
    }
    if (engine::Text* selected = _selectedText.Get())
        selected->SetText(text);
    if (engine::GameObject* disabled = _disabledGraphic.Get())
        disabled->SetActive(isBlocked);
}

void BidCellView::SetSelected(bool isSelected, bool isBlocked) {
    // The cell does not store Setup's flag, so the caller passes it again.
    if (isBlocked)
        return;
    if (engine::Text* selected = _selectedText.Get())
        selected->GameObject().SetActive(isSelected);
    if (engine::Text* normal = _text.Get())
        normal->GameObject().SetActive(!isSelected);
}
