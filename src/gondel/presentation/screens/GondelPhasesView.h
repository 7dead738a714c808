#pragma once

#include <any>
#include <memory>

#include "cardgame/mvp/AbstractView.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/screens/GondelPhaseStarContainerView.h"
#include "gondel/presentation/screens/GondelPhasesProgressView.h"

class PhaseDataModel;

// The phases indicator's view: both players' rows of phase slots and, when a
// player has completed a phase, the celebration with the flying star.
//
// UpdateView starts a drawing and returns: it waits while the played cards
// are animating, then either redraws the rows (no advancing player, or both
// players still on phase 1) or runs the celebration, raising
// OnPhaseAnimationStarCometDone when the star lands and
// OnPhaseAnimationFinished when the celebration ends, and redraws the rows
// afterwards. A celebration that fails or is dropped still raises both
// events, each once, after logging why. Main thread only.
class GondelPhasesView : public AbstractView {
public:
    engine::Event<> OnPhaseAnimationFinished;
    engine::Event<> OnPhaseAnimationStarCometDone;

    // Set in the template.
    engine::Ref<GondelPhasesProgressView> _progressView;
    engine::Ref<GondelPhaseStarContainerView> _StarsContainerOverlayView;

    // context: a std::shared_ptr<PhaseDataModel>; redraws both rows without
    // an advancing row. Any other context does nothing.
    void InitializeView(const std::any& context) override;
    // obj: a std::shared_ptr<PhaseDataModel>; starts the drawing described
    // above. Any other object does nothing.
    void UpdateView(const std::any& obj) override;
    // Empties both rows and clears the celebration overlay.
    void Clear();
    // Redraws the rows from the record, without celebration or event.
    void Reconnect(std::shared_ptr<PhaseDataModel> phaseData);

    // The drawing started by the latest UpdateView: it completes once the
    // drawing has ended (its events raised), and is cancelled when this view
    // is destroyed first. Completed when nothing was drawn.
    const engine::Task<void>& Drawing() const { return m_drawing; }

private:
    engine::Task<void> Draw(std::shared_ptr<PhaseDataModel> data);
    void Redraw(const PhaseDataModel& data, IPlayer* advancing);

    engine::Task<void> m_drawing = engine::CompletedTask();
};
