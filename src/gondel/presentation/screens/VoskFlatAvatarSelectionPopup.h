#pragma once

#include "engine/tasks/Task.h"
#include "lobby/views/QuarloFlatAvatarSelectionPopup.h"

// The game's avatar and nickname selection popup. Closed with changes not
// saved, it plays its close animation, leaves the popups queue (every popup
// of its name) and only then asks, over whatever popup is shown, whether to
// save them: confirm sends them to the server, discard drops them. Closed
// without changes it closes at once. Main thread only.
class VoskFlatAvatarSelectionPopup : public QuarloFlatAvatarSelectionPopup {
public:
    void CloseButtonPressed() override;
    // The question, shown over the current popup.
    void ShowAreYouSurePopup() override;

private:
    engine::Task<void> CloseThenAsk();
};
