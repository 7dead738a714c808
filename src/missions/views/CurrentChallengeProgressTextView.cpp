/*
 * Writes one of two pairs of numbers from the parent template, chosen by isAccumulated: progress
 * over the whole mission, or progress within the shown challenge.
 */
#include "missions/views/CurrentChallengeProgressTextView.h"

#include "engine/ui/Text.h"
#include "missions/views/SimpleMissionTemplateView.h"

void CurrentChallengeProgressTextView::Initialize(SimpleMissionTemplateView* view) {
    // Stores the parent that UpdateView reads, so it must run before it.
    SimpleMissionTemplateComponentView::Initialize(view);
    UpdateView();
}

void CurrentChallengeProgressTextView::UpdateView() {
    const SimpleMissionTemplateView* view = _parentView.Get();
    if (view == nullptr)
        return;
    if (isAccumulated)
        WriteNumbers(_text.Get(), _textFormat, DEFAULT_FORMAT, view->CurrentAccumulatedProgress,
                     view->MissionTotalProgressSteps);
    else
        WriteNumbers(_text.Get(), _textFormat, DEFAULT_FORMAT, view->CurrentShownProgress,
                     view->CurrentShownThreshold);
}
