#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class IMSInteractionZone;
class QuarloGoodsList;
class QuarloMissionModel;

// A lobby banner of one mission, placed by an in-app-message banner
// injector: the injector finds the banner on the loaded banner object, calls
// Initialize with the mission the zone names and follows OnTimerExpired to
// drop the banner when the mission ends. The banner repaints on every
// missions data change and every last-seen save; a click runs the zone's
// first action, so what it opens is the server's choice.
//
// Subclasses paint (UpdateView). The model subscriptions are made once, at
// the start hook, and dropped for good when the banner is disabled. Main
// thread only.
class MissionBannerBase : public engine::Component {
public:
    // Raised when the mission's countdown reaches its end.
    engine::Event<> OnTimerExpired;

    // Template fields. container is the banner's root panel and required;
    // button is found on (or added to) container when unset.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> container;

    // Keeps the mission (may be null: the banner hides) and the zone, and
    // starts an immediate paint.
    virtual void Initialize(std::shared_ptr<QuarloMissionModel> model,
                            std::shared_ptr<IMSInteractionZone> izone);
    // Repaints; immediate paints without animation, goodsList holds the
    // goods just awarded (for the token comet) or is null.
    virtual engine::Task<void> UpdateView(bool immediate,
                                          std::shared_ptr<const QuarloGoodsList> goodsList) = 0;
    // Runs action 0 of the zone through the missions controller's
    // in-app-message adapter.
    virtual void ButtonClick();

    const std::shared_ptr<QuarloMissionModel>& MissionModel() const { return _missionModel; }

protected:
    void Start() override;
    void Disabled() override;

    // The missions model or a last-seen save changed: follow the mission of
    // the same type (null once it is gone, and then for good) and repaint.
    void OnModelUpdate();
    // Binds ButtonClick as the one click action of the banner's button.
    void HandleButton();
    // Starts UpdateView on this banner without awaiting it.
    void StartUpdate(bool immediate, std::shared_ptr<const QuarloGoodsList> goodsList);

    std::shared_ptr<QuarloMissionModel> _missionModel;
    std::shared_ptr<IMSInteractionZone> _iZone;

private:
    void Unsubscribe();
};
