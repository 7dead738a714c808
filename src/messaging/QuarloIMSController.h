#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/contract/QuarloPopupAddMode.h"

class IGeneralGameAdapter;
class IMSInteractionZone;

// The in-app-message controller: owns the model that every document is read
// into, runs the handler registered for a zone's action, and triggers
// events by id. Views and other modules reach it through the platform's
// subclass (QO::C().IMS()).
//
//   controller.AddActionHandler(4, [](auto zone, int32_t index, auto mode, auto done) {...});
//   controller.ExecuteAction(zone, 0, std::nullopt, nullptr);
//
// The general adapter is not owned and must outlive the controller; without
// one nothing is reported. Handlers run guarded: one that throws is logged
// and the caller goes on. Main thread only; not copyable.
class QuarloIMSController {
public:
    using ActionCallback = std::function<void(bool success)>;
    using ActionHandler = std::function<void(
        const std::shared_ptr<IMSInteractionZone>& iZone, int32_t actionParamIndex,
        std::optional<QuarloPopupAddMode> addMode, ActionCallback callback)>;

    explicit QuarloIMSController(IGeneralGameAdapter* generalGameAdapter = nullptr);
    virtual ~QuarloIMSController() = default;

    QuarloIMSController(const QuarloIMSController&) = delete;
    QuarloIMSController& operator=(const QuarloIMSController&) = delete;

    QuarloIMSModel& Model() { return m_model; }
    const QuarloIMSModel& Model() const { return m_model; }

    // Stores handler under actionId. An id that has a handler keeps it, with
    // an Error line, unless force is set; then the new one replaces it.
    void AddActionHandler(int32_t actionId, ActionHandler handler, bool force = false);

    // Reads a document into the model (emptying the events, zones and banners
    // first when clearCache is set), then raises OnImsDataParsed with it.
    virtual void UpdateModel(const engine::Json& imsData, bool clearCache);
    // Whether handled actions are reported as "IMS_Action"; off here.
    virtual bool ShouldReportActions() const { return false; }
    // Runs the decisions of the event with that id, then deletes the event
    // when asked. An unknown id does nothing.
    virtual void TriggerEvent(const std::string& eventId, bool deleteAfterTriggering);
    // Runs the handler of the zone's action at actionParamIndex (the zone's
    // single action when it has one). Nothing happens for a null zone or a
    // zone without actions; an index out of range or an action id without a
    // handler logs an Error line and runs nothing.
    virtual void ExecuteAction(const std::shared_ptr<IMSInteractionZone>& iZone,
                               int32_t actionParamIndex,
                               std::optional<QuarloPopupAddMode> popupAddMode,
                               ActionCallback callback);

    // Raised with the document each time one was read into the model.
    engine::Event<const engine::Json&> OnImsDataParsed;
    // Raised with the action id in decimal after its handler ran.
    engine::Event<const std::string&> OnActionHandled;

protected:
    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }

private:
    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    QuarloIMSModel m_model;
    std::map<int32_t, ActionHandler> m_actionHandlers;
};
