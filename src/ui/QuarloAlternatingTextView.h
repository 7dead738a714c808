#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Text;
}

// A text that cycles through translated hints on its own: from its first
// activation it shows each key's translation for timeToWait seconds of game
// time, once or, with loopTexts, over and over. The first disabling stops it
// for good (its cancellation source is never renewed). A missing
// translation leaves the text as it is. Main thread only.
class QuarloAlternatingTextView : public engine::Component {
public:
    bool loopTexts = false;
    engine::Ref<engine::Text> textBox;
    float timeToWait = 10;
    std::vector<std::string> translateTermsList;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> Cycle();

    engine::CancellationTokenSource source;
    bool m_started = false;
};
