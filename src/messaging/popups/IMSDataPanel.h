#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The base of the data viewer's detail panels (bonus, decision, zone): each
// field is a text named after what it shows, written as its name in a small
// caption line over the value. Development builds only; main thread only.
class IMSDataPanel : public engine::Component {
public:
    // Hides the panel.
    void BGClicked();
    // "<size=30>" + the text's object name + "</size>\n" + value; nothing
    // without a text.
    static void FillText(engine::Text* textItem, const std::string& value);
};

#endif  // GONDEL_DEV_TOOLS
