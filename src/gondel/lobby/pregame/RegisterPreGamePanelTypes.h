#pragma once

namespace engine {
class Types;
}

// Names the pre-game popup's booster and momentum panels, their parts and
// the momentum info popup for templates.
void RegisterPreGamePanelTypes(engine::Types& types);
