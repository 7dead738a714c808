/*
 * Fills a popup's header, body text and close button, skipping any of the three whose reference
 * yields null, so a partly wired popup still works.
 */
#include "cardgame/views/CoreGameGenericPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void CoreGameGenericPopup::Init(const std::string& headerTitle, const std::string& mainText,
                                bool shouldShowCloseBtn) {
    if (engine::Text* header = HeaderTitle.Get())
        header->SetText(headerTitle);
    if (engine::Text* text = MainText.Get())
        text->SetText(mainText);
    if (engine::GameObject* close = _closeBtn.Get())
        close->SetActive(shouldShowCloseBtn);
}
