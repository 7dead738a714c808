#pragma once

namespace engine {
class Types;
}

// Registers the end-game screen's video button (GondelEndGameRewardedButtonView,
// with the video button's scene fields, its display and tooltip fields and
// the method "OnRvInfoButtonClicked") and the location-bound presenter
// GondelEndGameRvPresenter with its view GondelEndGameRVView.
void RegisterEndGameVideoTypes(engine::Types& types);
