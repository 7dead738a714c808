#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct PayTableDataContent;

// One entry of the genie's pay table: the event's picture, "description -
// contribution", and the genie token icon after the text.
class QualifierInfoView : public engine::Component {
public:
    static constexpr const char* INFO_FORMAT = "{0} - {1}";

    // Template fields; each may be unset (skipped).
    engine::Ref<engine::Text> _payTableInfoText;
    engine::Ref<engine::GameObject> _genieTokenObj;
    engine::Ref<engine::Image> _eventImage;

    // Shows the content's picture (a content without one, or no content,
    // keeps the image as it is) and "{0} - {1}" with its description (empty
    // without one) and the contribution; then the token icon.
    void SetView(const PayTableDataContent* eventContent, int64_t contribution);
    // Shows the token icon when set.
    virtual void SetGenieTokenAfterText();
};
