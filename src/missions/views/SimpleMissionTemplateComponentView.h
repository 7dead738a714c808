#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class SimpleMissionTemplateView;

// A small widget among a simple mission template's children that reads the
// template's shown state. The template initialises every one of them, also
// those on inactive children, each time it sets up its views; the widget
// reads the state then (its UpdateView may be wired to the template's events
// to follow the animation).
class SimpleMissionTemplateComponentView : public engine::Component {
public:
    engine::Ref<SimpleMissionTemplateView> _parentView;

    // Stores the template.
    virtual void Initialize(SimpleMissionTemplateView* view);

protected:
    // Writes format (fallback when it is empty or white space) with the two
    // numbers into text; a malformed format leaves the text with a Warn.
    static void WriteNumbers(engine::Text* text, const std::string& format, const char* fallback,
                             int32_t first, int32_t second);
};
