/*
 * Places a slider on a scale from 0 to 1 and writes a whole-number counter beside it. Initialize
 * sets the scale and the starting position from the mission state the controller saved;
 * UpdateAccumulatedProgress then moves both and can be called on each frame.
 */
#include "missions/views/ScrollingProgressView.h"

#include <cmath>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/NormalizedMissionProgress.h"

void ScrollingProgressView::Initialize(std::shared_ptr<QuarloMissionModel> missionModel) {
    engine::Slider* slider = progressSlider.Get();
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (slider == nullptr || !missionModel || controller == nullptr)
        return;
    slider->SetMaxValue(1.0f);
    // The saved state is looked up by mission type and id; its order and progress describe a place
    // inside one challenge, so they are converted to the whole mission's scale.
    const std::shared_ptr<MissionMetaParams> seen =
        controller->GetLastViewedChallenge(missionModel->MissionType(), missionModel->MissionId());
    slider->SetValue(seen->IsEmpty() ? 0.0f
                                     : NormalizedMissionProgress::GetNormalizedPosition(
                                           missionModel.get(), seen->LastVisibleOrder,
                                           seen->LastVisibleProgress));
}

void ScrollingProgressView::UpdateAccumulatedProgress(float sliderValue,
                                                      float accumulatedProgressValue) {
    if (engine::Slider* slider = progressSlider.Get())
        slider->SetValue(sliderValue);
    if (engine::Text* text = accumulatedProgress.Get())
        text->SetText(std::to_string(static_cast<int64_t>(std::floor(accumulatedProgressValue))));
}
