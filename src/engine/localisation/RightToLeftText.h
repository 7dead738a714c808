#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns a right-to-left text from logical order (as typed and stored) into
// display order for a text component that draws left to right, by the
// engine's one rule (RightToLeftOrder: the characters come back reversed,
// while each run of left-to-right letters and digits keeps its own order),
// the same that a component flagged right to left is drawn by. No line
// breaking is applied.
// Text flagged right to left on its component (Text::SetRightToLeft) is drawn
// reversed by the renderer instead and must not pass through here as well.
class RightToLeftText {
public:
    RightToLeftText() = delete;

    // text in display order; invalid UTF-8 bytes are kept as single units.
    static std::string ToDisplayOrder(std::string_view text);
};

}  // namespace engine
