/*
 * Hides the panel and writes values under captions taken from the text's object name, so renaming
 * an object changes its caption.
 */
#include "messaging/popups/IMSDataPanel.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void IMSDataPanel::BGClicked() {
    GameObject().SetActive(false);
}

void IMSDataPanel::FillText(engine::Text* textItem, const std::string& value) {
    if (textItem == nullptr)
        return;
    textItem->SetText("<size=30>" + textItem->GameObject().Name() + "</size>\n" + value);
}

#endif  // GONDEL_DEV_TOOLS
