/*
 * Fills one pay table row in place. SetView sets the picture and the text, then ends with the
 * virtual SetGenieTokenAfterText, so a derived view can replace that last step.
 */
#include "missions/views/QualifierInfoView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/content/PayTableData.h"
#include "platform/logging/CompositeFormat.h"

void QualifierInfoView::SetView(const PayTableDataContent* eventContent, int64_t contribution) {
    if (eventContent != nullptr && eventContent->EventSprite)
        if (engine::Image* image = _eventImage.Get()) {
            image->SetSprite(eventContent->EventSprite);
            image->GameObject().SetActive(true);
        }
    // A null content takes the same path as an empty description, so the contribution is still
    // shown.
    const std::string description =
        eventContent != nullptr && !eventContent->EventDescription.empty()
            ? eventContent->EventDescription
            : std::string();
    if (engine::Text* text = _payTableInfoText.Get()) {
        const std::string args[] = {description, std::to_string(contribution)};
        // When Format yields no value the text is cleared, not left at the previous entry.
        text->SetText(CompositeFormat::Format(INFO_FORMAT, args).value_or(std::string()));
    }
    SetGenieTokenAfterText();
}

void QualifierInfoView::SetGenieTokenAfterText() {
    if (engine::GameObject* token = _genieTokenObj.Get())
        token->SetActive(true);
}
