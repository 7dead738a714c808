/*
 * Looks the canvas up anew at each enable, so no pointer to it is kept.
 */
#include "platform/app/DropDownTemplateSortingFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void DropDownTemplateSortingFix::Enabled() {
    if (auto* canvas = GameObject().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(SortingOrder);
}
