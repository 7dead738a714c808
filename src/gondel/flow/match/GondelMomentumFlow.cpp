/*
 * Plays the momentum view at the start of a round and passes momentum status records on to a model
 * reached through a hook. StartMomentumFlow checks its argument and hands copies to a coroutine
 * body, which makes the view if needed, looks the client up again after that wait and picks the
 * animation. UpdateMomentumData is independent of the view and touches only the hooked model.
 */
#include "gondel/flow/match/GondelMomentumFlow.h"

#include <optional>
#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/MomentumState.h"
#include "cardgame/records/MomentumStatusCommandDTO.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "gondel/presentation/MomentumInGameView.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Gives the hook a WorldScoped slot of its own, apart from any other value of the same
// std::function type.
struct PreGameMomentumModelTag {};

}  // namespace

GondelMomentumFlow::MomentumModelHook& GondelMomentumFlow::PreGameMomentumModel() {
    return engine::WorldScoped<MomentumModelHook, PreGameMomentumModelTag>::GetOrCreate();
}

engine::Task<void> GondelMomentumFlow::StartMomentumFlow(engine::Transform* momentumTarget,
                                                         IPlayer* clientPlayer,
                                                         const std::any& momentumModel,
                                                         bool /*fromReconnect*/) {
    // The pointer form of any_cast gives null for another held type instead of throwing. The type
    // must match exactly: a plain MomentumModel pointer in the any is not found.
    const auto* model = std::any_cast<std::shared_ptr<MomentumModel>>(&momentumModel);
    if (model == nullptr || *model == nullptr)
        return engine::CompletedTask();
    // The model's shared pointer is copied, since the caller's any may be gone while the body
    // waits. The seat travels twice: as the interface to call, and as a Ref that notices its
    // destruction.
    return Run(&GondelMomentumFlow::StartMomentumFlowBody, this,
               engine::Ref<engine::Transform>(momentumTarget),
               engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(clientPlayer)),
               clientPlayer, *model);
}

engine::Task<void> GondelMomentumFlow::StartMomentumFlowBody(
    engine::Ref<engine::Transform> momentumTarget, engine::Ref<engine::Component> clientSeat,
    IPlayer* clientPlayer, std::shared_ptr<MomentumModel> momentumModel) {
    // Read before the load. A client that is no component has an empty Ref from the start and
    // keeps its plain pointer; one that was a component and has an empty Ref afterwards was
    // destroyed, and its pointer must not be used.
    const bool isSeat = clientSeat.Get() != nullptr;
    if (!_momentumInGameView)
        co_await TaskUtils::DoTask(CreateInGameViewFromKeyedAssets(),
                                   "CreateInGameViewFromKeyedAssets", TaskType::Core);
    // The seat may have gone with the match while the view loaded.
    IPlayer* client = isSeat && !clientSeat ? nullptr : clientPlayer;
    // Fetched after the wait, because the load can fail and leave the member empty.
    engine::GameObject* object = _momentumInGameView.Get();
    ::MomentumInGameView* view =
        object != nullptr ? object->GetComponent<::MomentumInGameView>() : nullptr;
    if (view == nullptr) {
        if (object != nullptr)
            DebugLogUtils::Log("Momentum in game object has no MomentumInGameView",
                               LoggingLevel::Error);
        // No animation to run: the cards the player won are shown anyway.
        if (auto* seat = dynamic_cast<GondelPlayer*>(client))
            seat->HandleMomentumCards(true, false);
        co_return;
    }
    // The target is resolved from its Ref only here, after the load, so a transform destroyed
    // meanwhile is not passed on as a dangling pointer.
    if (momentumModel->IsFirstTime())
        co_await TaskUtils::DoTask(
            view->PlayFirstTimeMomentumAnimation(momentumTarget.Get(), client),
            "_momentumInGameView.PlayFirstTimeMomentumAnimation", TaskType::Animation);
    else
        co_await TaskUtils::DoTask(view->PlayMomentumAnimation(momentumTarget.Get(), client),
                                   "_momentumInGameView.PlayMomentumAnimation",
                                   TaskType::Animation);
}

void GondelMomentumFlow::UpdateMomentumData(std::shared_ptr<DTO> obj) {
    auto status = std::dynamic_pointer_cast<MomentumStatusCommandDTO>(obj);
    if (!status)
        return;
    // A number outside the known states would be stored as a state no
    // momentum code handles.
    const std::optional<MomentumState> state = TryParseMomentumState(status->MomentumStatus);
    if (!state) {
        QuarloLogger::WarnFormat("Momentum status '{0}' names no momentum state; ignored",
                                 status->MomentumStatus);
        return;
    }
    const MomentumModelHook& hook = PreGameMomentumModel();
    // The hook is tested first because calling an empty std::function throws.
    std::shared_ptr<MomentumModel> model = hook ? hook() : nullptr;
    if (!model)
        return;
    model->InitModel(*state, 0, status->WinGames, status->TotalGames, false);
}
