/*
 * Builds the pay table's entries when contributions arrive and removes them when the view is
 * disabled. Init stores the contributions, instantiates an entry for each and activates the
 * object; ClosePopup only deactivates it, and the clearing follows from the Disabled callback.
 */
#include "missions/views/GeniePayTableInfoView.h"

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "missions/content/PayTableData.h"
#include "missions/views/QualifierInfoView.h"

void GeniePayTableInfoView::Init(
    const std::optional<std::vector<GenieEventContribution>>& eventContribution) {
    if (!eventContribution)
        return;
    _eventContributions = *eventContribution;
    // The entries are made before the object is activated, so the table appears already filled.
    CreateEventEntries();
    GameObject().SetActive(true);
}

void GeniePayTableInfoView::CreateEventEntries() {
    if (!_qualifierInfoTemplate)
        return;
    for (const GenieEventContribution& contribution : _eventContributions) {
        engine::GameObject* entry = _qualifierInfoTemplate->Instantiate(_infoContainer.Get());
        if (entry == nullptr)
            continue;
        // Recorded before the entry's view is looked up, so that an entry without a
        // QualifierInfoView is destroyed with the others too.
        _qualifierObjects.emplace_back(entry);
        // Without a pay table the content is null, and the entry still receives its contribution.
        const PayTableDataContent* content =
            _payTableData ? _payTableData->GetEventTitleByEventId(contribution.EventId) : nullptr;
        if (auto* view = entry->GetComponent<QualifierInfoView>())
            view->SetView(content, contribution.Contribution);
    }
}

void GeniePayTableInfoView::SetView(std::shared_ptr<const engine::Sprite> bgSprite) {
    if (!bgSprite)
        return;
    if (engine::Image* image = _bgImage.Get())
        image->SetSprite(std::move(bgSprite));
}

void GeniePayTableInfoView::ClosePopup() {
    GameObject().SetActive(false);
}

void GeniePayTableInfoView::Disabled() {
    ClearPopup();
}

void GeniePayTableInfoView::ClearPopup() {
    for (const engine::Ref<engine::GameObject>& entry : _qualifierObjects)
        engine::Destroy(entry.Get());
    // Emptied so that the next opening does not start with references to destroyed entries.
    _qualifierObjects.clear();
}
