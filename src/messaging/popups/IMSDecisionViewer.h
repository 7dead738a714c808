#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "messaging/popups/IMSDataPanel.h"

namespace engine {
class Text;
}
class IMSDecision;
class IMSListItemViewer;

// The data viewer's decision panel: the decision's name and weight, and its
// zone ids in both lists, each a click to itemClicked with the id.
// Development builds only; main thread only.
class IMSDecisionViewer : public IMSDataPanel {
public:
    // Set in the template.
    engine::Ref<engine::Text> ID;
    engine::Ref<engine::Text> Weight;
    engine::Ref<IMSListItemViewer> valuesListViewer;
    engine::Ref<IMSListItemViewer> zonesListViewer;

    // Fills the panel and shows it.
    void Init(const IMSDecision& decision, std::function<void(const std::string&)> itemClicked);
};

#endif  // GONDEL_DEV_TOOLS
