#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "missions/views/SimpleMissionTemplateComponentView.h"

namespace engine {
class Text;
}

// The progress text of a simple mission template: the accumulated steps
// shown out of the mission's total, or (isAccumulated false) the progress
// shown inside the shown challenge out of its step count.
class CurrentChallengeProgressTextView : public SimpleMissionTemplateComponentView {
public:
    static constexpr const char* DEFAULT_FORMAT = "{0}/{1}";

    // Template fields. A format that is empty or white space reads as the
    // default one.
    bool isAccumulated = true;
    engine::Ref<engine::Text> _text;
    std::string _textFormat = DEFAULT_FORMAT;

    // Stores the template, then UpdateView.
    void Initialize(SimpleMissionTemplateView* view) override;
    // Writes the text from the template's shown state; nothing without a
    // template or a text.
    void UpdateView();
};
