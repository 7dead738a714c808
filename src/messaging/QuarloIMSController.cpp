/*
 * Turns in-app-message documents into things on screen. A document goes into the model. Triggering
 * an event then splits its decisions into two sequences that run side by side, each decision going
 * to the handler registered for its id. The built-in decision handler sends zones to ShowPopup,
 * where the registered popup handlers are asked in priority order, and the built-in action handler
 * opens a child zone through the same path. Coroutines can outlive the controller, so they share
 * the m_alive flag and check it after a wait before touching members.
 */
#include "messaging/QuarloIMSController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSDecision.h"
#include "messaging/IMSEvent.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"

namespace {

constexpr int32_t ShowPopupsDecisionId = 1;
constexpr int32_t OpenPopupActionId = 4;

struct InstanceTag {};
// Does not own the controller. It is cleared by whichever comes first, the end of the world or the
// destructor of the controller it points to.
QuarloIMSController* g_instance = nullptr;

struct InitializedTag {};
using InitializedSource = engine::WorldScoped<engine::TaskCompletionSource<void>, InitializedTag>;

// The events whose popups interrupt whatever is shown: the player is short
// of something right now.
bool IsInsufficientFundsEvent(const std::string& eventId) {
    // Ids are compared as whole text, so "4" matches but "04" and "40" do not.
    return eventId == "4" || eventId == "25" || eventId == "102" || eventId == "52";
}

}  // namespace

// The default handlers are registered by virtual calls made during construction, so C++ runs this
// class's versions even when a subclass overrides them. A subclass that wants its own handler for
// decision 1 or action 4 has to add it afterwards with force set.
QuarloIMSController::QuarloIMSController(IGeneralGameAdapter* generalGameAdapter,
                                         IPopupGameAdapter* popupGameAdapter,
                                         IContentContainerGameAdapter* contentContainerGameAdapter,
                                         IGoodsGameAdapter* goodsGameAdapter,
                                         ISoundsGameAdapter* soundsGameAdapter,
                                         std::string imsHost) {
    // The last controller made stands for the process until its world ends.
    engine::ResetWithWorld<InstanceTag>([] { g_instance = nullptr; });
    g_instance = this;
    m_generalGameAdapter = generalGameAdapter;
    m_popupGameAdapter = popupGameAdapter;
    m_contentContainerGameAdapter = contentContainerGameAdapter;
    m_goodsGameAdapter = goodsGameAdapter;
    m_soundsGameAdapter = soundsGameAdapter;
    m_model.SetImsHost(imsHost);
    m_restClient = std::make_unique<QuarloRestClient>(imsHost);
    m_indicatorsManager = std::make_unique<BannerIndicatorsManager>(m_model, m_generalGameAdapter);
    SetupDefaultDecisionHandlers();
    SetupDefaultActionHandlers();
    // The three analytics methods hang on the public events, so anything that raises one of these
    // events also sends its report.
    OnEventTriggered.Add([this](const std::string& id) { SendEventAnalytics(id); });
    OnActionHandled.Add([this](const std::string& id) { SendActionAnalytics(id); });
    OnDecisionHandled.Add([this](const std::string& id) { SendDecisionAnalytics(id); });
    // Comes last so that whoever waited finds the model, the REST client and the default handlers
    // in place. A later controller in the same world finds the source already completed, which is
    // why this is the Try form.
    InitializedSource::GetOrCreate().TrySetResult();
}

// The flag lives in shared memory that waiting decisions hold too, so they can still read it once
// this object is gone.
QuarloIMSController::~QuarloIMSController() {
    *m_alive = false;
    // Destroying an older controller leaves a newer one in place. Destroying the current one
    // leaves null; an earlier controller that still exists does not take over again.
    if (g_instance == this)
        g_instance = nullptr;
}

QuarloIMSController* QuarloIMSController::Instance() {
    return g_instance;
}

// GetOrCreate lets a caller wait before any controller exists: the first to ask, waiter or
// constructor, makes the source that both then use.
engine::Task<void> QuarloIMSController::WaitUntilInitialization() {
    return InitializedSource::GetOrCreate().Task();
}

void QuarloIMSController::UpdateModel(const engine::Json& imsData, bool clearCache) {
    if (clearCache)
        m_model.ClearEvents();
    // The order matters: old events go before the new document is read, the indicators are set up
    // from the filled model, and listeners are told last, so they see both up to date.
    m_model.ParseIMSData(imsData);
    m_indicatorsManager->Initialize();
    ActionUtilities::SafeInvoke(OnImsDataParsed, imsData);
}

void QuarloIMSController::ClearIMSData() {
    m_model.ClearEvents();
}

// The host is read from the model, so the model must already hold the new address when this is
// called.
void QuarloIMSController::ImsHostChanged() {
    m_restClient->SetURL(m_model.ImsHost());
}

engine::Task<void> QuarloIMSController::TriggerEvent(const std::string& eventId,
                                                     bool deleteAfterTriggering) {
    // This local pointer keeps the event, and the id passed to RemoveEvent, valid after the model
    // has dropped the event.
    const std::shared_ptr<IMSEvent> event = m_model.GetEvent(eventId);
    if (!event) {
        QuarloLogger::Info("Unknown IMS event: " + eventId);
        co_return;
    }
    ActionUtilities::SafeInvoke(OnEventTriggered, event->Id());
    // Both lists are built before the event can be removed, and they hold shared pointers, so the
    // removal does not take decisions away from a running sequence.
    engine::Task<void> standard = ExecuteDecisionsAndAwait(GetStandardDecisions(*event));
    engine::Task<void> insufficient =
        ExecuteDecisionsAndAwait(GetInsufficientPopupDecisionsReversed(*event));
    if (deleteAfterTriggering)
        m_model.RemoveEvent(event->Id());
    // Nobody waits for the decisions; a failure is still logged.
    engine::Forget(engine::WhenAll(standard, insufficient), "QuarloIMSController.TriggerEvent");
}

// The list is taken by value because the coroutine reads it again after each wait, when the
// caller's own list may be gone.
engine::Task<void> QuarloIMSController::ExecuteDecisionsAndAwait(
    std::vector<std::shared_ptr<IMSDecision>> decisions) {
    // Copied into the coroutine because m_alive is itself a member: reading it after the
    // controller's destruction would touch freed memory.
    const std::shared_ptr<bool> alive = m_alive;
    for (const auto& decision : decisions) {
        // The previous decision's wait may have ended after the controller went away, so this is
        // asked before each decision and the rest of the list is dropped.
        if (!*alive)
            co_return;
        co_await ExecuteDecision(decision);
    }
}

// Judged by the event the decision itself points to. A decision without an event is therefore a
// standard one, whatever its id.
bool QuarloIMSController::IsInsufficientFundsPopupDecision(const IMSDecision& decision) const {
    if (decision.Id() != ShowPopupsDecisionId)
        return false;
    const std::shared_ptr<IMSEvent> event = decision.ImsEvent();
    return event && IsInsufficientFundsEvent(event->Id());
}

// Together with the next method this splits the non-null decisions with none lost or doubled. If
// event "25" has popup decision A, a decision with id 7 and popup decision B, in that order, this
// returns only the one with id 7 and the other returns B, A. For event "11" this returns all three
// and the other nothing.
std::vector<std::shared_ptr<IMSDecision>> QuarloIMSController::GetStandardDecisions(
    const IMSEvent& event) const {
    std::vector<std::shared_ptr<IMSDecision>> standard;
    for (const auto& decision : event.Decisions())
        if (decision && !IsInsufficientFundsPopupDecision(*decision))
            standard.push_back(decision);
    return standard;
}

std::vector<std::shared_ptr<IMSDecision>>
QuarloIMSController::GetInsufficientPopupDecisionsReversed(const IMSEvent& event) const {
    std::vector<std::shared_ptr<IMSDecision>> reversed;
    // The two ends come from separate calls, so Decisions() has to hand out the same container
    // each time.
    for (auto it = event.Decisions().rbegin(); it != event.Decisions().rend(); ++it)
        if (*it && IsInsufficientFundsPopupDecision(**it))
            reversed.push_back(*it);
    return reversed;
}

// An id without a handler, or with an empty one, ends at once: there is no wait and
// OnDecisionHandled is not raised, and the sequence goes on with the next decision.
engine::Task<void> QuarloIMSController::ExecuteDecision(std::shared_ptr<IMSDecision> decision) {
    if (!decision)
        co_return;
    const int32_t id = decision->Id();
    const auto found = m_decisionHandlers.find(id);
    if (found == m_decisionHandlers.end() || !found->second) {
        QuarloLogger::Error("Quarlo IMS does not know how to handle decisions with ID " +
                            std::to_string(id));
        co_return;
    }
    // Shared with the callback, which may come after the time-out (then it
    // changes nothing) or never.
    auto finished = std::make_shared<bool>(false);
    // A copy: the handler may register handlers while it runs.
    const DecisionHandler handler = found->second;
    // A handler that throws before calling back leaves the flag false, so the decision then lasts
    // until the time-out. One that calls back before returning has already set the flag when the
    // wait begins.
    ActionUtilities::SafeCall(handler, decision, [finished] { *finished = true; });
    // Sent once the handler has returned, not when the decision has finished. With reporting on, a
    // decision gives two reports: this one with a numeric id, and "IMS_decision_handled" with the
    // id as text at the end.
    if (m_generalGameAdapter != nullptr && ShouldReportDecisions())
        m_generalGameAdapter->ReportEvent("IMS_Decision", engine::Json{{"dId", id}}, std::nullopt);
    // Read when the wait starts, so a new time-out applies to later decisions and not to those
    // already waiting. The time is scaled, so slowing the game down stretches the wait.
    const engine::Duration timeout =
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(m_executeDecisionTimeout));
    // Named, not a temporary of the await: GCC 12 destroys a lambda's
    // captures twice when such an await completes at once.
    std::function<bool()> hasFinished = [finished] { return *finished; };
    const engine::Task<bool> waited =
        engine::WaitUntil(std::move(hasFinished), {}, timeout, engine::TimeSource::Scaled);
    const std::shared_ptr<bool> alive = m_alive;
    const bool completed = co_await waited;
    // Nothing below may run without the controller, since the event raised there is a member.
    if (!*alive)
        co_return;
    // A time-out only ends the waiting; whatever the handler started keeps running.
    // OnDecisionHandled is raised in this case too, and the next decision follows.
    if (!completed)
        QuarloLogger::ErrorFormat("Execution of decision {0} timed out.", id);
    ActionUtilities::SafeInvoke(OnDecisionHandled, std::to_string(id));
}

// The decision ends only through a popup's callback. When no zone id is found in the model, or no
// popup handler takes the zones, nothing calls back and the decision ends by its time-out.
void QuarloIMSController::SetupDefaultDecisionHandlers() {
    AddDecisionHandler(ShowPopupsDecisionId, [this](const std::shared_ptr<IMSDecision>& decision,
                                                    DecisionCallback callback) {
        const std::shared_ptr<IMSEvent> event = decision->ImsEvent();
        const QuarloPopupAddMode mode = event && IsInsufficientFundsEvent(event->Id())
                                            ? QuarloPopupAddMode::ShowImmediatelyAndKeepOther
                                            : QuarloPopupAddMode::AddToQueueEnd;
        // The first popup to report ends the decision; later reports change
        // nothing.
        auto done = std::make_shared<DecisionCallback>(std::move(callback));
        // All the zones are requested in one pass, without waiting for one popup before the next.
        // An id the model does not know is skipped.
        for (const std::string& zoneId : decision->InteractionZoneIds()) {
            const auto zone = m_model.GetInteractionZone(zoneId);
            if (!zone)
                continue;
            // Set before ShowPopup because the before-popup logic and the popup handlers run
            // inside that call and get this same zone.
            zone->SetOpeningEvent(event);
            ShowPopup(zone, mode, [done](bool) {
                // The shared callback is emptied before it is called, so a second report, even one
                // made from inside the call, finds nothing to run. With three popups, whichever
                // reports first ends the decision and the other two do nothing.
                if (DecisionCallback once = std::exchange(*done, nullptr))
                    once();
            });
        }
    });
}

void QuarloIMSController::SetupDefaultActionHandlers() {
    AddActionHandler(OpenPopupActionId, [this](const std::shared_ptr<IMSInteractionZone>& iZone,
                                               int32_t, std::optional<QuarloPopupAddMode> addMode,
                                               ActionCallback callback) {
        // Only the first child is opened, and further children are ignored. Without a child, or
        // with one the model does not know, the handler returns without calling the callback.
        if (!iZone || !iZone->ChildIds() || iZone->ChildIds()->empty())
            return;
        const auto popup = m_model.GetInteractionZone(iZone->ChildIds()->front());
        if (!popup)
            return;
        // Hands the metadata of the zone that was acted on to the popup's zone, before the popup
        // handlers see it.
        popup->SetOriginMetadata(iZone->Metadata());
        ShowPopup(popup, addMode.value_or(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther),
                  std::move(callback));
    });
}

void QuarloIMSController::AddDecisionHandler(int32_t decisionId, DecisionHandler handler,
                                             bool force) {
    // The check is for the id and not for a usable handler, so an empty handler also occupies its
    // id until force replaces it.
    if (!force && m_decisionHandlers.count(decisionId) != 0) {
        QuarloLogger::Error("Quarlo already has a handler for the decision with ID " +
                            std::to_string(decisionId) + ". Cannot add new handler");
        return;
    }
    m_decisionHandlers[decisionId] = std::move(handler);
}

void QuarloIMSController::AddActionHandler(int32_t actionId, ActionHandler handler, bool force) {
    if (!force && m_actionHandlers.count(actionId) != 0) {
        QuarloLogger::Error("Quarlo already has a handler for the action with ID " +
                            std::to_string(actionId) + ". Cannot add new handler");
        return;
    }
    m_actionHandlers[actionId] = std::move(handler);
}

// The early returns leave the callback uncalled; after them it belongs to the handler, which
// decides when to call it.
void QuarloIMSController::ExecuteAction(const std::shared_ptr<IMSInteractionZone>& iZone,
                                        int32_t actionParamIndex,
                                        std::optional<QuarloPopupAddMode> popupAddMode,
                                        ActionCallback callback) {
    if (!iZone)
        return;
    const auto& list = iZone->ActionsList();
    const bool hasList = list.has_value() && !list->empty();
    if (!iZone->Action() && !hasList)
        return;
    // A single action without a list has no list to count the index against.
    if (hasList) {
        // With three actions the indexes 0 to 2 pass, while -1 and 3 are logged and stop here. The
        // signed count lets a negative index be compared without wrapping round to a large number.
        const auto count = static_cast<int32_t>(list->size());
        if (actionParamIndex < 0 || actionParamIndex >= count) {
            QuarloLogger::Error("Provided action index " + std::to_string(actionParamIndex) +
                                ", but iZone contains " + std::to_string(count) + " actions");
            return;
        }
    }
    const std::shared_ptr<IMSAction> action =
        iZone->Action() ? iZone->Action() : (*list)[static_cast<size_t>(actionParamIndex)];
    // The list may hold a null entry even at an index that is in range.
    if (!action)
        return;
    const auto handler = m_actionHandlers.find(action->Id());
    if (handler == m_actionHandlers.end() || !handler->second) {
        QuarloLogger::Error("Quarlo IMS does not know how to handle action Id " +
                            std::to_string(action->Id()));
        return;
    }
    // A copy: the handler may register handlers while it runs.
    const ActionHandler run = handler->second;
    ActionUtilities::SafeCall(run, iZone, actionParamIndex, popupAddMode, std::move(callback));
    // Raised as soon as the handler has returned, even if it threw or its work goes on. Code that
    // needs the outcome has to use the callback.
    ActionUtilities::SafeInvoke(OnActionHandled, std::to_string(action->Id()));
    if (m_generalGameAdapter != nullptr && ShouldReportActions())
        m_generalGameAdapter->ReportEvent("IMS_Action", engine::Json{{"aId", action->Id()}},
                                          std::nullopt);
}

void QuarloIMSController::AddPopupShowingHandler(PopupShowingHandler handler, int16_t priority) {
    if (!handler)
        return;
    // Finds the first entry with a strictly greater priority, which keeps the list sorted and puts
    // equals in the order they came. Adding priority 5 to 1, 5, 9 gives 1, 5, 5, 9 with the new
    // one third.
    auto after =
        std::upper_bound(m_popupShowingHandlers.begin(), m_popupShowingHandlers.end(), priority,
                         [](int16_t wanted, const auto& entry) { return wanted < entry.first; });
    m_popupShowingHandlers.insert(after, {priority, std::move(handler)});
}

// The callback is passed by const reference and not moved, so a handler that declines leaves it
// whole for the next one.
bool QuarloIMSController::ShowPopupByHandlers(const std::shared_ptr<IMSInteractionZone>& iZone,
                                              QuarloPopupAddMode addMode,
                                              const ActionCallback& callback) {
    // A handler may add another while it runs: walk a copy.
    const auto handlers = m_popupShowingHandlers;
    for (const auto& entry : handlers) {
        const auto& handler = entry.second;
        // Set only when the handler returns normally, so after a throw it stays false and the next
        // handler is asked. A handler added during the walk is first asked for the next popup.
        bool handled = false;
        if (ActionUtilities::SafeCall([&] { handled = handler(iZone, addMode, callback); }) &&
            handled)
            return true;
    }
    return false;
}

void QuarloIMSController::AddBeforePopupShowingLogic(BeforePopupLogic logic) {
    if (logic)
        m_beforeShowPopupHandlers.push_back(std::move(logic));
}

void QuarloIMSController::ShowPopup(const std::shared_ptr<IMSInteractionZone>& iZone,
                                    QuarloPopupAddMode popupAddMode, ActionCallback callback) {
    if (!iZone)
        return;
    // Comes before it is known whether a handler will take the zone, so this logic also runs for
    // zones that end up showing nothing.
    RunBeforePopupShowingLogic(iZone);
    ShowPopupByHandlers(iZone, popupAddMode, callback);
}

void QuarloIMSController::RunBeforePopupShowingLogic(
    const std::shared_ptr<IMSInteractionZone>& iZone) {
    // Walks a copy, as logic that adds more logic would otherwise invalidate the loop's iterators.
    // The addition counts from the next popup on.
    const auto before = m_beforeShowPopupHandlers;
    for (const auto& logic : before)
        ActionUtilities::SafeCall(logic, iZone);
}

IQuarloPopupRef* QuarloIMSController::CreateGenericImsPopup(QuarloPopupAddMode addMode,
                                                            std::optional<bool> darken,
                                                            std::optional<bool> block,
                                                            bool stretchContent) {
    IQuarloPopupRef* popup =
        m_popupGameAdapter != nullptr
            ? m_popupGameAdapter->ShowOverlay("", true, nullptr, addMode, darken, block)
            : nullptr;
    // A popup without a root object is refused as well, because the content is created under that
    // root. Callers must check for null.
    if (popup == nullptr || popup->RootObject() == nullptr) {
        QuarloLogger::Warn("No overlay popup to put the in-app message into.");
        return nullptr;
    }
    engine::GameObject* content =
        engine::GameObject::Create("Content", &popup->RootObject()->Transform(), true);
    popup->AddContent(content);
    engine::RectTransform* rect = content->RectTransformOrNull();
    if (stretchContent && rect != nullptr) {
        // Anchors at opposite corners of the parent with zero offsets make the content fill it:
        // under a root of 800 by 600 it is 800 by 600 too, and it follows when the root is
        // resized.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    content->Transform().SetLocalPosition({0, 0, 0});
    content->Transform().SetLocalScale({1, 1, 1});
    return popup;
}

// Unlike the decision and action reports, this one has no switch: with a general adapter present,
// each known event triggered is reported.
void QuarloIMSController::SendEventAnalytics(const std::string& eventId) {
    if (m_generalGameAdapter != nullptr)
        m_generalGameAdapter->ReportEvent("IMS_event_triggered",
                                          engine::Json{{"event_id", eventId}}, std::nullopt);
}

// Runs from OnDecisionHandled, so with reporting on, a decision that timed out is reported in the
// same way as one that finished.
void QuarloIMSController::SendDecisionAnalytics(const std::string& decisionId) {
    if (m_generalGameAdapter != nullptr && ShouldReportDecisions())
        m_generalGameAdapter->ReportEvent("IMS_decision_handled",
                                          engine::Json{{"decision_id", decisionId}}, std::nullopt);
}

void QuarloIMSController::SendActionAnalytics(const std::string& actionId) {
    if (m_generalGameAdapter != nullptr && ShouldReportActions())
        m_generalGameAdapter->ReportEvent("IMS_action_handled",
                                          engine::Json{{"action_id", actionId}}, std::nullopt);
}
