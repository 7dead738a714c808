#pragma once

#include <any>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "platform/widgets/BaseGroupViewComponent.h"

class RaceModel;

// The lobby's race group: one race lobby button per active plan, in plan
// order, each made from the plan's lobby button bundle and initialised with
// the plan's race model. It rebuilds its buttons when the plans' progress
// was set, after a claim and after a lose screen; a rebuild during a rebuild
// cancels the first quietly. Main thread only.
class RaceGroupViewComponent : public BaseGroupViewComponent {
public:
    engine::Task<void> GenerateItems() override;
    // Places one button for the model; nothing when its bundle cannot be had
    // or token is cancelled meanwhile.
    engine::Task<void> LoadLobbyButton(RaceModel& model, engine::CancellationToken token = {});
    void OnModelLoaded();
    void OnRaceClaimed();
    void OnRaceLoseScreenShow();
    // A created item (an engine object) reports its size to the group view;
    // other data is ignored.
    void OnComponentSizeSet(const std::any& data) override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Refresh();
    void PutInPlanOrder();
};
