#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Ref.h"
#include "messaging/popups/IMSDataPanel.h"

namespace engine {
class Text;
}
class IMSListItemViewer;
class QuarloBonus;

// The data viewer's bonus panel: the bonus's kind, entitlement and goods,
// with the timing of the daily and hourly bonuses and the daily pay table.
// Development builds only; main thread only.
class IMSBonusViewer : public IMSDataPanel {
public:
    // Set in the template: texts named after their fields.
    engine::Ref<engine::Text> BonusToken;
    engine::Ref<engine::Text> bonusType;
    engine::Ref<engine::Text> Interval;
    engine::Ref<engine::Text> IsEntitled;
    engine::Ref<engine::Text> NextBonusTime;
    engine::Ref<engine::Text> NextStep;
    engine::Ref<engine::Text> Steps;
    engine::Ref<IMSListItemViewer> listItemListViewer;
    engine::Ref<IMSListItemViewer> payTableListViewer;

    // Fills every field ("null" where the kind has no such value) and shows
    // the panel.
    void Init(const QuarloBonus& bonus);
};

#endif  // GONDEL_DEV_TOOLS
