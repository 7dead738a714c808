#pragma once

#include <memory>

#include "cardgame/table/EndRound.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct GondelEndRoundCommandDTO;

// The end of a Gondel round "G4": a dark background is laid behind the
// seats for the pause between rounds, each seat shows the points the record
// gives it for the round, the framework's end of round resets
// the table and the seats and waits for the next round, and the background
// is removed again. The background is optional: without it (or with a
// record that is not the Gondel form, which is logged) the reset and the
// wait still run. The background asset is loaded at each end of round and
// released after it. Main thread only.
class GondelEndRound : public EndRound {
public:
    // Set in the template: the dark-background object.
    engine::AssetRef<engine::Template> _endRoundObject;

    // Owned by the component; the background goes on every path.
    engine::Task<void> StartEndRound(std::shared_ptr<DTO> dto,
                                     IViewDirector* viewDirector) override;
    // The background made under the parent of the client's seat anchor, or
    // null when the asset does not load (Info line). Owned by the component.
    engine::Task<engine::GameObject*> GetDarkBackGroundObject(
        engine::AssetRef<engine::Template> targetAsset, IViewDirector* viewDirector);

private:
    // Just before the first seat among its siblings; first of all without
    // a seat there.
    static void PlaceBehindTheSeats(engine::Transform& background, IViewDirector* viewDirector);
    // Writes each score's round points on the seat at its position.
    void ShowRoundPoints(const GondelEndRoundCommandDTO& record);
    engine::Task<void> StartEndRoundBody(std::shared_ptr<DTO> dto, IViewDirector* viewDirector);
    engine::Task<engine::GameObject*> GetDarkBackGroundObjectBody(
        engine::AssetRef<engine::Template> targetAsset, IViewDirector* viewDirector);
};
