#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class IMSDecision;
class IMSInteractionZone;

// One line of the in-app-message data viewer's lists: a caption and what a
// click on it opens (a zone, an event, a bonus or a decision). Development
// builds only; main thread only.
class QuarloIMSItemDataView : public engine::Component {
public:
    using ZoneAction = std::function<void(const std::shared_ptr<IMSInteractionZone>&)>;
    using TextAction = std::function<void(const std::string&)>;
    using DecisionAction = std::function<void(const std::shared_ptr<IMSDecision>&)>;

    // Set in the template.
    engine::Ref<engine::Text> caption;

    // Stores all and shows text as the caption; any action may be empty.
    void InitData(const std::string& text, const std::string& itemID,
                  std::shared_ptr<IMSInteractionZone> zone, ZoneAction zoneAction,
                  TextAction eventAction, TextAction bonusAction,
                  std::shared_ptr<IMSDecision> decision, DecisionAction decisionAction);
    // The zone action with the zone, the event action with the item id, the
    // bonus action with the item id, then the decision action with the
    // decision: each only when set.
    void ItemClicked();

    const std::string& ItemID() const { return itemID; }
    std::string Caption() const;

private:
    ZoneAction zoneAction;
    TextAction buttonEventAction;
    TextAction buttonBonusAction;
    DecisionAction buttonIMSDecisionAction;
    std::shared_ptr<IMSDecision> imsDecision;
    std::string itemID;
    std::shared_ptr<IMSInteractionZone> izone;
};

#endif  // GONDEL_DEV_TOOLS
