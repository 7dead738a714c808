/*
 * Fills a scrollable strip with one lobby button for each active race plan whose button template
 * loads. GenerateItems cancels the previous generation, starts a load per plan and, once all have
 * ended, puts the buttons in plan order. Each load adds its own button to the view and to _items
 * when its bundle arrives. Race events ask the view to refresh, and destroying the component
 * cancels the loads still running.
 */
#include "lobby/views/RaceGroupViewComponent.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceLobbyButtonView.h"

namespace {
using Self = RaceGroupViewComponent;
}  // namespace

void RaceGroupViewComponent::Created() {
    // Each handler is removed before it is added, so a repeated call can't leave it subscribed
    // twice.
    QuarloRaceController::OnModelSets().Remove(this, &Self::OnModelLoaded);
    QuarloRaceController::OnModelSets().Add(this, &Self::OnModelLoaded);
    QuarloRaceController::OnRaceClaimed().Remove(this, &Self::OnRaceClaimed);
    QuarloRaceController::OnRaceClaimed().Add(this, &Self::OnRaceClaimed);
    QuarloRaceController::OnLoseScreenShown().Remove(this, &Self::OnRaceLoseScreenShow);
    QuarloRaceController::OnLoseScreenShown().Add(this, &Self::OnRaceLoseScreenShow);
}

void RaceGroupViewComponent::Destroyed() {
    // The events belong to the race controller's class and not to this component, so handlers left
    // behind would be called on a destroyed object.
    QuarloRaceController::OnModelSets().Remove(this, &Self::OnModelLoaded);
    QuarloRaceController::OnRaceClaimed().Remove(this, &Self::OnRaceClaimed);
    QuarloRaceController::OnLoseScreenShown().Remove(this, &Self::OnRaceLoseScreenShow);
    _generateCancellationTokenSource.Cancel();
}

void RaceGroupViewComponent::Refresh() {
    if (ScrollableGroupView* view = View())
        engine::Forget(view->RefreshView(), "RaceGroupViewComponent.RefreshView");
}

void RaceGroupViewComponent::OnModelLoaded() {
    // Takes itself off the event, so only the first model load after Created refreshes from here;
    // claims and lose screens keep doing so.
    QuarloRaceController::OnModelSets().Remove(this, &Self::OnModelLoaded);
    Refresh();
}

void RaceGroupViewComponent::OnRaceClaimed() {
    if (QuarloRaceController::Instance() != nullptr)
        Refresh();
}

void RaceGroupViewComponent::OnRaceLoseScreenShow() {
    if (QuarloRaceController::Instance() != nullptr)
        Refresh();
}

engine::Task<void> RaceGroupViewComponent::GenerateItems() {
    _generateCancellationTokenSource.Cancel();
    _generateCancellationTokenSource = engine::CancellationTokenSource();
    // A local token stays tied to this generation, while the member source may already belong to a
    // newer one after the wait.
    const engine::CancellationToken token = _generateCancellationTokenSource.Token();
    QuarloRaceController* controller = QuarloRaceController::Instance();
    if (controller == nullptr || controller->NumOfActivePlans() == 0)
        co_return;
    DestroyItems();
    std::vector<engine::Task<void>> loads;
    for (int32_t index = 0; index < controller->NumOfActivePlans(); ++index) {
        std::shared_ptr<RacePlanModel> plan = controller->GetPlanByIndex(index);
        if (!plan)
            continue;
        loads.push_back(LoadLobbyButton(plan->RaceModel(), token));
    }
    // A newer generation cancels this one; that is not a failure.
    auto all = engine::WithCancellation(engine::WhenAll(loads), token);
    co_await all;
    // A cancelled generation leaves the ordering to the one that replaced it.
    if (!token.IsCancellationRequested())
        PutInPlanOrder();
}

void RaceGroupViewComponent::PutInPlanOrder() {
    // The bundles arrive in any order; the strip shows the plans' order.
    QuarloRaceController* controller = QuarloRaceController::Instance();
    if (controller == nullptr)
        return;
    std::vector<engine::Ref<engine::Transform>> ordered;
    for (int32_t index = 0; index < controller->NumOfActivePlans(); ++index) {
        const std::shared_ptr<RacePlanModel> plan = controller->GetPlanByIndex(index);
        for (const engine::Ref<engine::Transform>& item : _items) {
            const auto* button =
                item ? item->GameObject().GetComponent<RaceLobbyButtonView>() : nullptr;
            if (plan && button != nullptr && button->Model() == &plan->RaceModel()) {
                // Moving each match to the end in plan order sorts the strip: with plans A, B, C
                // and buttons arrived as C, A, B, the steps give C, B, A, then C, A, B, then A, B,
                // C.
                item->SetAsLastSibling();
                ordered.push_back(item);
            }
        }
    }
    // Items that match no plan are kept in _items so they are not lost track of. They were not
    // moved, so on the strip they stand before the sorted ones.
    for (const engine::Ref<engine::Transform>& item : _items)
        if (std::find(ordered.begin(), ordered.end(), item) == ordered.end())
            ordered.push_back(item);
    _items = std::move(ordered);
}

engine::Task<void> RaceGroupViewComponent::LoadLobbyButton(RaceModel& model,
                                                           engine::CancellationToken token) {
    // The lambda captures nothing and gets its values as parameters, which the coroutine keeps
    // across its waits; captures would be gone with the temporary lambda.
    return Run(
        [](Self* self, RaceModel* race, engine::CancellationToken cancel) -> engine::Task<void> {
            if (race->LobbyButtonBundleSource.empty())
                co_return;
            QuarloRaceController* controller = QuarloRaceController::Instance();
            if (controller == nullptr)
                co_return;
            // Not read again, but needed: it keeps the plan alive during the wait, as race is only
            // a bare pointer.
            std::shared_ptr<RacePlanModel> held = controller->GetRacePlanModel(*race);
            std::shared_ptr<engine::Template> buttonTemplate;
            try {
                // With OnCancel::Throw a cancelled wait arrives as OperationCanceled, which ends
                // the load with a Debug line. Any other standard exception is logged and falls
                // through to the missing template check below.
                auto bundle = engine::WithCancellation(controller->GetLobbyButtonBundle(*race),
                                                       cancel, engine::OnCancel::Throw);
                buttonTemplate = co_await bundle;
            } catch (const engine::OperationCanceled&) {
                QuarloLogger::Debug(
                    "Race load lobby button operation was cancelled, probably because it's being "
                    "re-triggered.");
                co_return;
            } catch (const std::exception& e) {
                QuarloLogger::Error(
                    std::string("Hit an exception when fetching lobby button bundle for race "
                                "group view: ") +
                    e.what());
            }
            if (!buttonTemplate) {
                QuarloLogger::WarnFormat(
                    "Cannot show race lobby button in group view: Could not load lobby button "
                    "{0} for model {1}.",
                    race->LobbyButtonBundleSource, race->RaceEventId);
                co_return;
            }
            // A plan list replaced meanwhile has its own load: this model is stale.
            if (cancel.IsCancellationRequested() || !controller->GetRacePlanModel(*race))
                co_return;
            ScrollableGroupView* view = self->View();
            if (view == nullptr)
                co_return;
            engine::GameObject* item = view->InstantiateItem(*buttonTemplate);
            if (item == nullptr)
                co_return;
            if (auto* button = item->GetComponent<RaceLobbyButtonView>())
                button->InitializeView(*race);
            // The size update gets the new item directly, so it doesn't depend on _items, which
            // receives it afterwards.
            self->OnComponentSizeSet(std::any(item));
            self->_items.emplace_back(&item->Transform());
        },
        this, &model, std::move(token));
}

void RaceGroupViewComponent::OnComponentSizeSet(const std::any& data) {
    // The cast matches the exact type only: data must hold an engine::GameObject*, and anything
    // else, such as a pointer to a component, gives null and is ignored.
    auto* const* item = std::any_cast<engine::GameObject*>(&data);
    if (item == nullptr || *item == nullptr)
        return;
    if (ScrollableGroupView* view = View())
        view->UpdatePostBannerLoaded(*item);
}
