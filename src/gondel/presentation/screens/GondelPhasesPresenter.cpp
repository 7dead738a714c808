/*
 * Passes phase records from the phase step to the view by way of the model: InitModel raises
 * ModelChanged, which comes back to UpdateViewOnModelChanged, and that hands the stored record to
 * the view. CompletePhase takes the same path and also waits for the drawing, in a free coroutine
 * that holds its own references. Reconnect and Clear address the view directly.
 */
#include "gondel/presentation/screens/GondelPhasesPresenter.h"

#include <stdexcept>
#include <utility>

#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Runs apart from the presenter, so that destroying the indicator does not
// leave the caller waiting: it ends when the view's drawing ends, whatever
// happens to the view.
engine::Task<void> AwaitPhaseDrawing(engine::Ref<GondelPhasesView> view,
                                     std::function<void()> onStarCometFinished,
                                     std::shared_ptr<GondelPhasesModel> model,
                                     std::shared_ptr<PhaseDataModel> data) {
    engine::TaskCompletionSource<void> phaseAnimated;
    engine::TaskCompletionSource<void> starCometAnimated;
    // On the heap because the lambda is copied into the subscription; the copies must see one flag
    // for the callback to run once.
    auto cometCalled = std::make_shared<bool>(false);
    auto starComet = [onStarCometFinished, cometCalled, starCometAnimated] {
        // The flag is set before the callback runs, so a nested call cannot run it a second time.
        if (!*cometCalled) {
            *cometCalled = true;
            if (onStarCometFinished)
                onStarCometFinished();
        }
        starCometAnimated.TrySetResult();
    };
    engine::ScopedSubscription finished;
    engine::ScopedSubscription landed;
    // Already complete, so that without a view, model or record the await below passes straight
    // through.
    engine::Task<void> drawing = engine::CompletedTask();
    if (GondelPhasesView* target = view.Get()) {
        // Subscribed before the model changes, since the drawing starts inside that call and could
        // raise its events at once.
        finished = target->OnPhaseAnimationFinished.AddScoped(
            [phaseAnimated] { phaseAnimated.TrySetResult(); });
        landed = target->OnPhaseAnimationStarCometDone.AddScoped(starComet);
    }
    if (model && data) {
        // Raises ModelChanged, which starts the view's drawing.
        model->InitModel(data);
        // Looked up again because the ModelChanged handlers have run in between and the view may
        // be gone.
        if (GondelPhasesView* target = view.Get())
            drawing = target->Drawing();
    }
    // Failures are logged and go no further, so the code after the catch blocks still completes
    // both sources and the caller is released.
    try {
        co_await drawing;
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Warn("The phases indicator went away during its drawing.");
    } catch (const std::exception& e) {
        QuarloLogger::Error(std::string("The phases drawing failed: ") + e.what());
    }
    // The view's events are detached before the fallback below, which from here on is the only
    // source of completion.
    finished.Reset();
    landed.Reset();
    // No celebration, or none that reached its end: the caller goes on.
    starComet();
    // Has no effect when the view has already reported the end; either way both awaits below find
    // their task completed.
    phaseAnimated.TrySetResult();
    co_await phaseAnimated.Task();
    co_await starCometAnimated.Task();
}

}  // namespace

void GondelPhasesPresenter::Initialize(IGameDataProvider* gameDataProvider) {
    _gameDataProvider = gameDataProvider;
    auto game =
        gameDataProvider != nullptr
            ? std::dynamic_pointer_cast<GondelStartGameCommandDTO>(gameDataProvider->GameData())
            : nullptr;
    // A null provider and game data of another type both end up here, as the cast gives null for
    // the latter.
    if (!game)
        throw std::logic_error("GondelPhasesPresenter.Initialize needs the Gondel start-game data");
    // This first drawing is started but not awaited.
    if (Model)
        Model->InitModel(game->PhaseDataModel);
}

engine::Task<void> GondelPhasesPresenter::CompletePhase(
    std::shared_ptr<PhaseDataModel> phaseDataModel, std::function<void()> onStarCometFinished) {
    return AwaitPhaseDrawing(View, std::move(onStarCometFinished), Model,
                             std::move(phaseDataModel));
}

void GondelPhasesPresenter::Reconnect(const GondelReconnectCommandDTO& reconnectCommandDto) {
    if (GondelPhasesView* view = View.Get())
        view->Reconnect(reconnectCommandDto.PhaseDataModel);
}

void GondelPhasesPresenter::Clear() {
    if (GondelPhasesView* view = View.Get())
        view->Clear();
    engine::Destroy(&GameObject());
}

void GondelPhasesPresenter::InitModel() {
    Model = std::make_shared<GondelPhasesModel>();
}

void GondelPhasesPresenter::UpdateViewOnModelChanged() {
    GondelPhasesView* view = View.Get();
    if (view == nullptr || !Model)
        return;
    // The model hands out its base DTO type, so the record is cast back; the view receives null
    // while the model holds none.
    view->UpdateView(std::dynamic_pointer_cast<PhaseDataModel>(Model->GetDTO()));
}
