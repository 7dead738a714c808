#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cardgame/records/DTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/DarkeningServiceData.h"
#include "cardgame/services/IDarkeningBackground.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Dims the whole table and lifts one object above the dimming (a panel that
// a tutorial points at): the object moves onto one of the table's canvases
// with the darkening screen behind it, and goes back to the parent it came
// from on request, after an optional number of seconds, or when the round
// ends ("G4"). One object at a time; a request while one is lifted is
// ignored.
//
// The darkening screen is an instance of _darkeningBackgroundAssetReference,
// made by the first request and kept until UnRegister; its view is the
// template's IDarkeningBackground component. A template that cannot be
// loaded (an Error line) or has no such view makes the request do nothing,
// and the next request tries again. A component on the table scene's
// services object, reached as ServiceProvider::Instance()->DarkenService.
// Main thread only.
class DarkeningService : public engine::Component {
public:
    // The darkening screen's template; set in the scene's template.
    engine::AssetRef<engine::Template> _darkeningBackgroundAssetReference;

    // Lifts objectToTransfer onto the canvas of canvasType (Back, Front, any
    // other value the default canvas) keeping its place on screen, moves the
    // darkening screen there in the canvas's own space, draws the object
    // above it and plays the screen's entry. parentToReturnAfterDarken is
    // where UnDarkenObject puts the object back. With timerForAutoClose above
    // 0 the dimming ends by itself after that many seconds of scaled game
    // time, unless cancellationToken is cancelled first. Completes once the
    // object is lifted (or the request was turned away); never throws.
    engine::Task<void> DarkenObjectOnSpecificUI(RenderModeType canvasType,
                                                engine::Transform* objectToTransfer,
                                                engine::Transform* parentToReturnAfterDarken,
                                                engine::CancellationToken cancellationToken,
                                                int32_t timerForAutoClose);
    // Plays the screen's exit and puts the lifted object back under its
    // parent, keeping its place on screen; nothing when nothing is lifted.
    // The screen itself stays under the canvas it was last used on.
    void UnDarkenObject();

    // Ends the dimming at each end of a round.
    virtual void Register();
    // Stops following the end of a round and destroys the darkening screen.
    virtual void UnRegister();

    bool IsDarkeningObject() const { return _isDarkeningObject; }

protected:
    void EndRoundReceivedFromServer(std::shared_ptr<DTO> dto);

private:
    // Loads and instantiates the darkening screen; false when there is none.
    engine::Task<bool> CreateDarkeningBackground();
    engine::Task<void> StartCountDownForAutoClose(int32_t timerForAutoClose,
                                                  engine::CancellationToken cancellationToken,
                                                  uint64_t darkening);

    engine::Ref<IDarkeningBackground> _darkeningBackground;
    std::optional<DarkeningServiceData> _darkeningServiceData;
    bool _isDarkeningObject = false;
    // Counts the darkenings, so that a countdown ends only its own one.
    uint64_t m_darkenings = 0;
};
