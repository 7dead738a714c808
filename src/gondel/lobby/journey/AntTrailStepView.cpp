/*
 * Reads and moves one step's graphic and toggles its highlight, tolerating template references
 * that are not set.
 */
#include "gondel/lobby/journey/AntTrailStepView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "platform/logging/QuarloLogger.h"

void AntTrailStepView::Highlight(bool active) {
    if (engine::GameObject* highlight = _highlightedStepGraphic.Get())
        highlight->SetActive(active);
}

engine::Vector3 AntTrailStepView::GetPosition() const {
    if (engine::RectTransform* graphic = _stepGraphicHolder.Get())
        return graphic->Position();
    return Transform().Position();
}

void AntTrailStepView::SetGraphicVerticalPosition(float yPos) {
    engine::RectTransform* graphic = _stepGraphicHolder.Get();
    if (graphic == nullptr) {
        // Sibling indices start at 0, so the first slot is logged as step 1.
        QuarloLogger::ErrorFormat("missing step graphic in and step {0}",
                                  Transform().SiblingIndex() + 1);
        return;
    }
    // Only the height belongs to the wave; x is written back unchanged.
    graphic->SetAnchoredPosition({graphic->AnchoredPosition().x, yPos});
}
