/*
 * Writes the shown challenge's number and the challenge count, both read from the parent template
 * at each update.
 */
#include "missions/views/ChallengeThresholdTextView.h"

#include "engine/ui/Text.h"
#include "missions/views/SimpleMissionTemplateView.h"

void ChallengeThresholdTextView::Initialize(SimpleMissionTemplateView* view) {
    // The base call comes first: UpdateView reads _parentView and writes nothing while it is
    // unset.
    SimpleMissionTemplateComponentView::Initialize(view);
    UpdateView();
}

void ChallengeThresholdTextView::UpdateView() {
    const SimpleMissionTemplateView* view = _parentView.Get();
    if (view == nullptr)
        return;
    WriteNumbers(_text.Get(), _textFormat, DEFAULT_FORMAT, view->CurrentShownChallengeNumber,
                 view->ChallengeThreshold);
}
