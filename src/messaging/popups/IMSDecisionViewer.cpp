/*
 * Fills the decision panel: the same zone ids go to both lists, then name and weight to their
 * texts, and the panel is shown last.
 */
#include "messaging/popups/IMSDecisionViewer.h"

#ifdef GONDEL_DEV_TOOLS

#include <string>

#include "engine/core/GameObject.h"
#include "messaging/IMSDecision.h"
#include "messaging/IMSDefaultDecisions.h"
#include "messaging/popups/IMSListItemViewer.h"

void IMSDecisionViewer::Init(const IMSDecision& decision,
                             std::function<void(const std::string&)> itemClicked) {
    // itemClicked is copied into each call, not moved, since both lists need it.
    for (const engine::Ref<IMSListItemViewer>& list : {valuesListViewer, zonesListViewer})
        if (IMSListItemViewer* viewer = list.Get())
            viewer->Init(decision.InteractionZoneIds(), itemClicked);
    FillText(ID.Get(), std::string(IMSDefaultDecisions::GetDecisionName(decision.Id())));
    FillText(Weight.Get(), std::to_string(decision.Weight()));
    GameObject().SetActive(true);
}

#endif  // GONDEL_DEV_TOOLS
