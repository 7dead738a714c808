#pragma once

#include <cstdint>
#include <string>

#include "cardgame/supporttexts/SupportTextsType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class SupportTextPresenter;

// The table scene's service that match code calls to show and close the
// in-match hints. It owns the hint timer of the card indicator (5 s on the
// table's timer service, origin "SupportCardIndicator") and hands display
// to the table's support-text presenter, which the view director gives it
// when it builds the table. Without a presenter or a timer service the
// requests do nothing. Main thread only.
class SupportTextService : public engine::Component {
public:
    // Seconds the player may wait before the card indicator is shown.
    static constexpr int32_t PLAY_HINT_TIMER = 5;

    // Both do nothing.
    virtual void Register();
    virtual void UnRegister();

    // Keeps the table's presenter and initialises it.
    void LoadTableToService(SupportTextPresenter* supportTextPresenter);
    // The card indicator: requests and starts a hint timer (a second request
    // starts a second timer) and completes at once. Any other type: shows
    // the hint, completing once it is shown or refused.
    engine::Task<void> LoadSupportPopup(SupportTextsType supportTextType,
                                        std::string notificationText);
    // Closes the hint of that type and cancels the card-indicator timers,
    // whatever the type.
    void StopSupportPopup(SupportTextsType supportTextType);
    // Closes every hint and cancels the card-indicator timers.
    void CloseAllSupportTextNotifications();

    SupportTextPresenter* CurrentSupportTextPresenter() const {
        return _currentSupportTextPresenter.Get();
    }
    int32_t PlayHintTimerId() const { return playHintTimerId; }

protected:
    engine::Ref<SupportTextPresenter> _currentSupportTextPresenter;
    int32_t playHintTimerId = 0;

private:
    void OnPlayHintTimerDone();
    void CancelPlayHintTimers();
};
