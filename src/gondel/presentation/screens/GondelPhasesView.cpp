/*
 * Feeds the two phase rows and the celebration overlay from a PhaseDataModel that arrives wrapped
 * in a std::any. InitializeView and Reconnect go straight to Redraw, while UpdateView starts the
 * Draw coroutine, which may wait several frames. During a celebration the overlay's callbacks and
 * Draw itself share one set of flags, which decides who raises each event first.
 */
#include "gondel/presentation/screens/GondelPhasesView.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing. An empty any,
// another type and a wrapped null pointer thus all come out as null, which the callers ignore.
std::shared_ptr<PhaseDataModel> PhaseDataOf(const std::any& value) {
    const auto* data = std::any_cast<std::shared_ptr<PhaseDataModel>>(&value);
    return data != nullptr ? *data : nullptr;
}

// What one celebration has raised. The callbacks may still arrive after the
// drawing gave up on them (a dropped wait does not stop the work behind it);
// they then raise nothing.
struct Celebration {
    bool starLanded = false;
    bool finished = false;
    // Set once Draw has made its own closing calls; from then on a late callback returns before it
    // touches the events or the rows.
    bool over = false;
};

}  // namespace

void GondelPhasesView::InitializeView(const std::any& context) {
    if (std::shared_ptr<PhaseDataModel> data = PhaseDataOf(context))
        Redraw(*data, nullptr);
}

void GondelPhasesView::UpdateView(const std::any& obj) {
    std::shared_ptr<PhaseDataModel> data = PhaseDataOf(obj);
    if (!data)
        return;
    // The coroutine takes the shared_ptr by value, so the model stays alive across its waits even
    // if the caller lets go of it.
    m_drawing = Run(&GondelPhasesView::Draw, this, std::move(data));
    engine::Forget(m_drawing, "GondelPhasesView.UpdateView");
}

void GondelPhasesView::Clear() {
    if (GondelPhasesProgressView* progress = _progressView.Get())
        progress->Clear();
    if (GondelPhaseStarContainerView* overlay = _StarsContainerOverlayView.Get())
        overlay->Clear();
}

void GondelPhasesView::Reconnect(std::shared_ptr<PhaseDataModel> phaseData) {
    // The pointer converts to a std::any holding exactly the type PhaseDataOf looks for, so a null
    // phaseData is ignored there.
    InitializeView(std::move(phaseData));
}

void GondelPhasesView::Redraw(const PhaseDataModel& data, IPlayer* advancing) {
    if (GondelPhasesProgressView* progress = _progressView.Get())
        progress->UpdateView(data.NumberOfPhases, data.ClientPhase(), data.OpponentPhase(),
                             advancing);
}

engine::Task<void> GondelPhasesView::Draw(std::shared_ptr<PhaseDataModel> data) {
    // Checks the flag once per frame. The model is read only after this loop, so the drawing shows
    // the phases as they stand when the cards have come to rest.
    while (GondelPlayCard::IsCardsAnimating)
        co_await engine::NextFrame();
    // With an advancing player, phases 2 and 1 go on to the celebration, while 1 and 1 only
    // redraw. Without one, even 3 and 2 only redraw.
    if (data->LastAdvancingPlayer.Get() == nullptr ||
        (data->ClientPhase() < 2 && data->OpponentPhase() < 2)) {
        Redraw(*data, nullptr);
        co_return;
    }

    // Held by shared_ptr because the overlay may keep copies of the callbacks after this coroutine
    // has ended.
    auto celebration = std::make_shared<Celebration>();
    // The overlay may outlive this view; the callbacks then do nothing.
    const engine::Ref<GondelPhasesView> self(this);
    auto onStarComet = [self, celebration, data] {
        GondelPhasesView* view = self.Get();
        if (view == nullptr || celebration->over || celebration->starLanded)
            return;
        // Set before the event is raised, so a listener that leads back here cannot raise it a
        // second time.
        celebration->starLanded = true;
        view->OnPhaseAnimationStarCometDone.Invoke();
        // The advancing row plays its entry clip on the slot just filled.
        view->Redraw(*data, data->LastAdvancingPlayer.Get());
    };
    auto onComplete = [self, celebration] {
        GondelPhasesView* view = self.Get();
        if (view == nullptr || celebration->over || celebration->finished)
            return;
        celebration->finished = true;
        view->OnPhaseAnimationFinished.Invoke();
    };
    GondelPhaseStarContainerView* overlay = _StarsContainerOverlayView.Get();
    try {
        // Thrown to reach the handler below: a missing overlay is logged and still gets both
        // events, like a celebration that fails.
        if (overlay == nullptr)
            throw std::runtime_error("the phases view has no celebration overlay");
        engine::Task<void> stars = overlay->SetStars(data, onStarComet, onComplete);
        co_await TaskUtils::DoTask(std::move(stars), "_StarsContainerOverlayView.SetStars",
                                   TaskType::Animation);
        // The wait can end without onComplete having run; the flag is what tells the two endings
        // apart.
        if (!celebration->finished)
            QuarloLogger::Warn("The phase celebration was dropped before it ended.");
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Warn("The phase celebration was cancelled.");
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("The phase celebration failed: ") + e.what());
    }
    // Whoever waits for the celebration is never left waiting.
    onStarComet();
    // After a full celebration both calls return at their flags. If the overlay raised neither
    // event, listeners still get the landing before the finish.
    onComplete();
    // Must follow the two calls above, which would otherwise return without raising anything.
    celebration->over = true;
    Redraw(*data, nullptr);
}
