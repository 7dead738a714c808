#pragma once

#include <any>
#include <memory>

#include "cardgame/records/DTO.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class IPlayer;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Base of the in-game momentum display (the win-streak reward animation),
// which the game's round starts. The framework loads the view: the template
// set in _inGameMomentumReference, instantiated first under the table's
// Front canvas, so that it draws beneath the canvas's other contents. The
// game's flow takes its view component from the created object. Main thread
// only.
class MomentumFlow : public engine::Component {
public:
    // The in-game momentum view's template, set in the template.
    engine::AssetRef<engine::Template> _inGameMomentumReference;

    // The game's flow: the momentum cards fly towards momentumTarget for
    // clientPlayer; momentumModel is the game's momentum model. A coroutine
    // override copies the model before its first await.
    virtual engine::Task<void> StartMomentumFlow(engine::Transform* momentumTarget,
                                                 IPlayer* clientPlayer,
                                                 const std::any& momentumModel,
                                                 bool fromReconnect = false) = 0;
    // The game's momentum-status handler.
    virtual void UpdateMomentumData(std::shared_ptr<DTO> obj) = 0;

    // The created view object, or null (none made, or destroyed since).
    engine::GameObject* MomentumInGameView() const { return _momentumInGameView.Get(); }

protected:
    // Loads the template ("LoadKeyedAssetReference(_inGameMomentumReference)
    // inGameMomentumView", LoadKeyedAsset), instantiates it under the Front
    // canvas as its first child and keeps it. A template that does not load,
    // or gives no instance, keeps nothing and logs an Error line. Owned by
    // the component.
    engine::Task<void> CreateInGameViewFromKeyedAssets();

    engine::Ref<engine::GameObject> _momentumInGameView;

private:
    engine::Task<void> CreateInGameViewBody();
};
