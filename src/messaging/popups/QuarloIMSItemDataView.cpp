/*
 * Keeps the data and callbacks of one list line and, on a click, hands the stored data to the
 * callbacks that were given. InitData fills the line and ItemClicked reads what it stored, so a
 * click before InitData does nothing.
 */
#include "messaging/popups/QuarloIMSItemDataView.h"

#ifdef GONDEL_DEV_TOOLS

#include <utility>

#include "engine/ui/Text.h"

void QuarloIMSItemDataView::InitData(const std::string& text, const std::string& itemID,
                                     std::shared_ptr<IMSInteractionZone> zone,
                                     ZoneAction zoneAction, TextAction eventAction,
                                     TextAction bonusAction, std::shared_ptr<IMSDecision> decision,
                                     DecisionAction decisionAction) {
    // A missing caption only skips the text; the data and actions below are still stored, so the
    // line stays clickable.
    if (engine::Text* label = caption.Get())
        label->SetText(text);
    this->itemID = itemID;
    izone = std::move(zone);
    // The parameter has the field's name, so this-> is needed to reach the field.
    this->zoneAction = std::move(zoneAction);
    buttonEventAction = std::move(eventAction);
    buttonBonusAction = std::move(bonusAction);
    imsDecision = std::move(decision);
    buttonIMSDecisionAction = std::move(decisionAction);
}

void QuarloIMSItemDataView::ItemClicked() {
    // These are separate tests, not a chain of alternatives: a line given two actions runs both.
    if (zoneAction)
        zoneAction(izone);
    if (buttonEventAction)
        buttonEventAction(itemID);
    if (buttonBonusAction)
        buttonBonusAction(itemID);
    if (buttonIMSDecisionAction)
        buttonIMSDecisionAction(imsDecision);
}

std::string QuarloIMSItemDataView::Caption() const {
    const engine::Text* label = caption.Get();
    return label != nullptr ? label->GetText() : std::string();
}

#endif  // GONDEL_DEV_TOOLS
