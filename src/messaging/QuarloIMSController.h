#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "messaging/BannerIndicatorsManager.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/contract/QuarloPopupAddMode.h"

class IContentContainerGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IMSDecision;
class IMSEvent;
class IMSInteractionZone;
class IPopupGameAdapter;
class IQuarloPopupRef;
class ISoundsGameAdapter;
class QuarloRestClient;

// The in-app-message controller: owns the model that every document is read
// into, runs an event's decisions through the decision handlers when the
// event is triggered, shows zones through the popup-showing handlers and runs
// a zone's action through the action handlers. Views and other modules reach
// it through the platform's subclass (QO::C().IMS()) or Instance().
//
//   controller.AddActionHandler(4, [](auto zone, int32_t index, auto mode, auto done) {...});
//   engine::Forget(controller.TriggerEvent("11", false));
//   controller.ExecuteAction(zone, 0, std::nullopt, nullptr);
//
// The adapters are not owned and must outlive the controller; without the
// general adapter nothing is reported, without the popup adapter no generic
// popup is made. Handlers run guarded: one that throws is logged and the
// caller goes on. Decisions wait on the current world's frame loop. Main
// thread only; not copyable.
class QuarloIMSController {
public:
    using ActionCallback = std::function<void(bool success)>;
    using ActionHandler = std::function<void(
        const std::shared_ptr<IMSInteractionZone>& iZone, int32_t actionParamIndex,
        std::optional<QuarloPopupAddMode> addMode, ActionCallback callback)>;
    using DecisionCallback = std::function<void()>;
    // Carries out a decision and calls the callback once it has finished.
    using DecisionHandler = std::function<void(const std::shared_ptr<IMSDecision>& decision,
                                               DecisionCallback callback)>;
    // Shows a zone's popup when the zone is its kind: true when it started
    // the popup (then it owns the callback), false to let the next one try.
    using PopupShowingHandler =
        std::function<bool(const std::shared_ptr<IMSInteractionZone>& iZone,
                           QuarloPopupAddMode addMode, const ActionCallback& callback)>;
    using BeforePopupLogic = std::function<void(const std::shared_ptr<IMSInteractionZone>& iZone)>;

    static constexpr float DefaultExecuteDecisionTimeout = 2.0f;

    // Becomes Instance(), registers decision 1 and action 4 and releases
    // WaitUntilInitialization. imsHost is the base address of the REST
    // client and the model's ImsHost.
    explicit QuarloIMSController(
        IGeneralGameAdapter* generalGameAdapter = nullptr,
        IPopupGameAdapter* popupGameAdapter = nullptr,
        IContentContainerGameAdapter* contentContainerGameAdapter = nullptr,
        IGoodsGameAdapter* goodsGameAdapter = nullptr,
        ISoundsGameAdapter* soundsGameAdapter = nullptr, std::string imsHost = "");
    virtual ~QuarloIMSController();

    QuarloIMSController(const QuarloIMSController&) = delete;
    QuarloIMSController& operator=(const QuarloIMSController&) = delete;

    // The controller made last in this world, or null (none yet, or it is gone).
    static QuarloIMSController* Instance();
    // Completes once a controller was made in this world (at once when one was).
    static engine::Task<void> WaitUntilInitialization();

    QuarloIMSModel& Model() { return m_model; }
    const QuarloIMSModel& Model() const { return m_model; }
    BannerIndicatorsManager& IndicatorsManager() { return *m_indicatorsManager; }
    QuarloRestClient& RestClient() { return *m_restClient; }
    // How long a decision may run before it counts as timed out, in seconds
    // of scaled game time.
    void SetExecuteDecisionTimeout(float seconds) { m_executeDecisionTimeout = seconds; }

    // Reads a document into the model (emptying the events, zones and banners
    // first when clearCache is set), refreshes the banner indicators, then
    // raises OnImsDataParsed with it.
    virtual void UpdateModel(const engine::Json& imsData, bool clearCache);
    // Empties the model's events, zones and banner lists.
    void ClearIMSData();
    // Points the REST client at the model's ImsHost.
    virtual void ImsHostChanged();
    // Whether handled actions and decisions are reported; both off here.
    virtual bool ShouldReportActions() const { return false; }
    virtual bool ShouldReportDecisions() const { return false; }

    // Starts the decisions of the event with that id: the standard ones by
    // ascending weight and, beside them, the insufficient-funds popup ones by
    // descending weight, each sequence one decision at a time. Completes once
    // both have started; deletes the event first when asked. An unknown id
    // logs an Info line and does nothing.
    virtual engine::Task<void> TriggerEvent(const std::string& eventId, bool deleteAfterTriggering);
    // Runs the decisions in list order, each awaited before the next.
    virtual engine::Task<void> ExecuteDecisionsAndAwait(
        std::vector<std::shared_ptr<IMSDecision>> decisions);
    // Decision 1 of the events "4", "25", "102" and "52".
    virtual bool IsInsufficientFundsPopupDecision(const IMSDecision& decision) const;
    std::vector<std::shared_ptr<IMSDecision>> GetStandardDecisions(const IMSEvent& event) const;
    std::vector<std::shared_ptr<IMSDecision>> GetInsufficientPopupDecisionsReversed(
        const IMSEvent& event) const;
    // Runs the decision's handler and completes when it called back or when
    // the decision time-out passed, whichever came first.
    virtual engine::Task<void> ExecuteDecision(std::shared_ptr<IMSDecision> decision);

    // Register the handlers of decision 1 (show the zones' popups) and of
    // action 4 (open the zone's first child), without force.
    virtual void SetupDefaultDecisionHandlers();
    virtual void SetupDefaultActionHandlers();

    // Runs the handler of the zone's action at actionParamIndex (the zone's
    // single action when it has one and no list). Nothing happens for a null
    // zone or a zone without actions; an index out of range or an action id
    // without a handler logs an Error line and runs nothing.
    virtual void ExecuteAction(const std::shared_ptr<IMSInteractionZone>& iZone,
                               int32_t actionParamIndex,
                               std::optional<QuarloPopupAddMode> popupAddMode,
                               ActionCallback callback);

    // Store handler under the id. An id that has a handler keeps it, with an
    // Error line, unless force is set; then the new one replaces it.
    void AddDecisionHandler(int32_t decisionId, DecisionHandler handler, bool force = false);
    void AddActionHandler(int32_t actionId, ActionHandler handler, bool force = false);

    // Adds handler; handlers are asked in ascending priority, those of equal
    // priority in the order they were added.
    void AddPopupShowingHandler(PopupShowingHandler handler, int16_t priority);
    // Asks the handlers in turn until one handles the zone: true when one
    // did. A handler that throws is logged and counts as not handling it.
    bool ShowPopupByHandlers(const std::shared_ptr<IMSInteractionZone>& iZone,
                             QuarloPopupAddMode addMode, const ActionCallback& callback);
    // Runs before any popup of a zone is shown, in the order added.
    void AddBeforePopupShowingLogic(BeforePopupLogic logic);
    // Runs the before-popup logic, then the popup-showing handlers. A null
    // zone does nothing; a zone no handler takes shows nothing and its
    // callback is never called.
    virtual void ShowPopup(const std::shared_ptr<IMSInteractionZone>& iZone,
                           QuarloPopupAddMode popupAddMode, ActionCallback callback);
    // An empty overlay popup with an empty child "Content" as its content
    // (stretched over the popup when stretchContent); null, with a Warn line,
    // when the popup adapter gives no overlay.
    virtual IQuarloPopupRef* CreateGenericImsPopup(QuarloPopupAddMode addMode,
                                                   std::optional<bool> darken,
                                                   std::optional<bool> block, bool stretchContent);

    void SendEventAnalytics(const std::string& eventId);
    void SendDecisionAnalytics(const std::string& decisionId);
    void SendActionAnalytics(const std::string& actionId);

    // Raised with the document each time one was read into the model.
    engine::Event<const engine::Json&> OnImsDataParsed;
    // Raised with the id of each known event triggered.
    engine::Event<const std::string&> OnEventTriggered;
    // Raised with the decision id in decimal after it finished or timed out.
    engine::Event<const std::string&> OnDecisionHandled;
    // Raised with the action id in decimal after its handler ran.
    engine::Event<const std::string&> OnActionHandled;

    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }
    // The purchasing module shows its results and reads its popups through these.
    IPopupGameAdapter* PopupGameAdapter() const { return m_popupGameAdapter; }
    IContentContainerGameAdapter* ContentContainerGameAdapter() const {
        return m_contentContainerGameAdapter;
    }
    // The spin wheel plays its sounds through it.
    ISoundsGameAdapter* SoundsGameAdapter() const { return m_soundsGameAdapter; }
    // Each before-popup logic in turn, a throwing one logged and passed.
    void RunBeforePopupShowingLogic(const std::shared_ptr<IMSInteractionZone>& iZone);

private:
    std::map<int32_t, DecisionHandler> m_decisionHandlers;
    std::map<int32_t, ActionHandler> m_actionHandlers;
    std::vector<std::pair<int16_t, PopupShowingHandler>> m_popupShowingHandlers;
    std::vector<BeforePopupLogic> m_beforeShowPopupHandlers;
    float m_executeDecisionTimeout = DefaultExecuteDecisionTimeout;
    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IPopupGameAdapter* m_popupGameAdapter = nullptr;
    IContentContainerGameAdapter* m_contentContainerGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    ISoundsGameAdapter* m_soundsGameAdapter = nullptr;
    QuarloIMSModel m_model;
    std::unique_ptr<QuarloRestClient> m_restClient;
    std::unique_ptr<BannerIndicatorsManager> m_indicatorsManager;
    // Read by decisions still waiting when the controller goes away.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
