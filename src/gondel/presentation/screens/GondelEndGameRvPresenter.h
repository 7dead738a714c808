#pragma once

#include <memory>

#include "cardgame/mvp/AbstractPresenter.h"
#include "gondel/presentation/screens/GondelEndGameRVView.h"
#include "gondel/presentation/screens/GondelEndgameRVModel.h"

class IMSInteractionZone;

// Shows its object only after a win and while the in-app-message model has
// a zone at "RV1", and then tells the publisher SDK that the end-game video
// button is on screen. It decides once, when it starts.
class GondelEndGameRvPresenter
    : public AbstractPresenter<GondelEndgameRVModel, GondelEndGameRVView> {
public:
    static constexpr const char* VIDEO_ZONE_LOCATION = "RV1";
    static constexpr const char* BUTTON_PLACEMENT = "End Game Multiplier";

    void SetDidPlayerWin(bool didPlayerWin) { _didPlayerWin = didPlayerWin; }
    // The zone found at "RV1" by the last check, or null.
    const std::shared_ptr<IMSInteractionZone>& RewardedVideoZone() const {
        return rewardedVideoZone;
    }

protected:
    void Start() override;
    void InitModel() override { Model = std::make_shared<GondelEndgameRVModel>(); }
    void UpdateViewOnModelChanged() override {}

private:
    void UpdateButtonsVisibility();

    bool _didPlayerWin = false;
    std::shared_ptr<IMSInteractionZone> rewardedVideoZone;
};
