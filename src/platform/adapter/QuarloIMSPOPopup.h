#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "purchasing/views/IMSPOPopup.h"

// The platform's purchase-offer popup: the purchasing module's offer popup
// bound to the platform's goods widgets, goods controller and REST tracking.
// Only the top popup reports the first message popup to the tracking server;
// an offer of coins alone uses the coins-and-goods panel in its small form;
// goods show in the panel's goods-list widgets (or through the goods adapter
// under "GV_Placeholder"); an exchange waits on the goods controller and, on
// success, plays the gained goods' trails before the popup closes, while a
// failed one shows the offer's cost again and keeps the popup.
//
// Made by the platform purchasing controller for zones of template "PO".
// Main thread only.
class QuarloIMSPOPopup : public IMSPOPopup {
public:
    QuarloIMSPOPopup();

    // Tracking events that must have fired, and that must not have, before
    // the first-popup event is sent; scene data may replace them.
    std::vector<int32_t> _firstImsPopupShowDependencyEvents;
    std::vector<int32_t> _firstImsPopupShowBlockerEvents;

    void InstantiateDynamicContent(std::shared_ptr<engine::Template> loadedTemplate) override;
    PanelType GetPanelTypeByGoods(const QuarloGoodsList& goodsList, bool shouldGoSmall) override;
    void HandleOfferGridAndAlignment(int32_t i, PanelType type, engine::Transform* panel) override;
    void ShowExchangeLoading(int32_t index) override;
    // With the exchange's document, the trails and then the close; without
    // one the cost again.
    void HideExchangeLoading(const engine::Json* obj) override;
    // The goods-list widget of the exchanged panel plays its trails, then the
    // popup closes.
    engine::Task<void> ShowTrailsAndClose(engine::Json document);

protected:
    void Enabled() override;

private:
    engine::ScopedSubscription m_exchangeCompleted;
};
