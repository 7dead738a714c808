#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "missions/views/SimpleMissionTemplateComponentView.h"

namespace engine {
class Text;
}

// Which challenge a simple mission template shows, out of how many:
// challenge 2 of 5 reads "2/5" with the default format.
class ChallengeThresholdTextView : public SimpleMissionTemplateComponentView {
public:
    static constexpr const char* DEFAULT_FORMAT = "{0}/{1}";

    // Template fields. A format that is empty or white space reads as the
    // default one.
    engine::Ref<engine::Text> _text;
    std::string _textFormat = DEFAULT_FORMAT;

    // Stores the template, then UpdateView.
    void Initialize(SimpleMissionTemplateView* view) override;
    // Writes the text from the template's shown state; nothing without a
    // template or a text.
    void UpdateView();
};
