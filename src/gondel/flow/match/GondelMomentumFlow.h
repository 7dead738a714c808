#pragma once

#include <any>
#include <functional>
#include <memory>

#include "cardgame/table/MomentumFlow.h"

class MomentumModel;

// The Gondel momentum flow, owned by the round: at the start of a round in
// momentum it plays the momentum view (made once per match from
// _inGameMomentumReference under the Front canvas and kept), and on every
// momentum status "GK" it refreshes the momentum model that the lobby's
// pre-game controller keeps. This target never links the lobby, so that
// model comes through the class-wide hook PreGameMomentumModel, which the
// game root sets. Main thread only.
class GondelMomentumFlow : public MomentumFlow {
public:
    // The pre-game controller's momentum model; null when there is none.
    // Set by the game root; unset, the flow has no model. World-scoped.
    using MomentumModelHook = std::function<std::shared_ptr<MomentumModel>()>;
    static MomentumModelHook& PreGameMomentumModel();

    // momentumModel holds a std::shared_ptr<MomentumModel>; anything else
    // (or null) ends at once. The view is made first when there is none
    // ("CreateInGameViewFromKeyedAssets", Core); then its first-time or
    // regular animation by the model's IsFirstTime (Animation). Without a
    // view (the template did not load, after its Error line) the client's
    // momentum cards are shown at once, as on a reconnect. fromReconnect is
    // not used.
    engine::Task<void> StartMomentumFlow(engine::Transform* momentumTarget, IPlayer* clientPlayer,
                                         const std::any& momentumModel,
                                         bool fromReconnect = false) override;
    // A MomentumStatusCommandDTO (anything else ignored) whose status names
    // a known state (else a Warn line naming the text, nothing changed)
    // refills the hooked model: that state, min level 0, the win streak and
    // threshold of the record, not first time; no model, nothing.
    void UpdateMomentumData(std::shared_ptr<DTO> obj) override;

private:
    engine::Task<void> StartMomentumFlowBody(engine::Ref<engine::Transform> momentumTarget,
                                             engine::Ref<engine::Component> clientSeat,
                                             IPlayer* clientPlayer,
                                             std::shared_ptr<MomentumModel> momentumModel);
};
