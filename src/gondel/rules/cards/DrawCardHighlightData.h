#pragma once

// Whether the draw pile should invite the client to draw; what the draw
// component hands the table placement controller, which passes it to the
// pile. The game's record adds the turn's numbers.
struct DrawCardHighlightData {
    virtual ~DrawCardHighlightData() = default;

    bool ShouldHighlight = false;
};
