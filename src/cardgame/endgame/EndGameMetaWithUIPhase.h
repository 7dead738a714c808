#pragma once

#include <any>

#include "cardgame/endgame/EndGamePhase.h"

// The phase that shows the screen's last panel (the buttons) through the
// presenter's ShowLastPanel, unless the app came back from the background
// after the session time-out. The flag is read when the start reaches it: a
// later return does not stop a panel already showing.
class EndGameMetaWithUIPhase : public EndGamePhase {
public:
    // Owned by the component. Started without a presenter (and without the
    // time-out flag) it ends with std::logic_error.
    engine::Task<void> StartPhase(std::any context) override;

private:
    engine::Task<void> StartBody(std::any context);
};
