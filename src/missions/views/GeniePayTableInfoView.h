#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/content/PayTableData.h"
#include "missions/model/GenieEventContribution.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Template;
class Transform;
}  // namespace engine

// The genie popup's pay table: one entry per kind of game event, with what
// the event adds to the genie, its picture and description from the authored
// PayTableData. The entries are made each time the table is opened and
// destroyed each time it is hidden, so an open table holds one set.
class GeniePayTableInfoView : public engine::Component {
public:
    // Template fields; each may be unset (skipped; no entries without the
    // entry template).
    std::shared_ptr<const PayTableData> _payTableData;
    engine::Ref<engine::Transform> _infoContainer;
    std::shared_ptr<engine::Template> _qualifierInfoTemplate;
    engine::Ref<engine::Button> _closePopupButton;
    engine::Ref<engine::Image> _bgImage;

    // With contributions: keeps them, makes their entries in order and shows
    // the view. Without: nothing.
    void Init(const std::optional<std::vector<GenieEventContribution>>& eventContribution);
    // With a sprite, the background's sprite.
    void SetView(std::shared_ptr<const engine::Sprite> bgSprite);
    // Hides the view (which clears its entries).
    void ClosePopup();

    // The entries made since the last clearing.
    const std::vector<engine::Ref<engine::GameObject>>& QualifierObjects() const {
        return _qualifierObjects;
    }

protected:
    void Disabled() override;

private:
    void CreateEventEntries();
    void ClearPopup();

    std::vector<engine::Ref<engine::GameObject>> _qualifierObjects;
    std::vector<GenieEventContribution> _eventContributions;
};
