#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/AnimationCurve.h"

// The flight of one phase star into its slot. The star is made from
// _phaseStarTemplate under this object, grows from nothing and turns from
// START_ROTATION_VECTOR to END_ROTATION_VECTOR (tweens), while this
// component moves it once per frame along the move curves towards the
// slot's current place, so that it follows a slot that moves during the
// flight. The follow allocates nothing per frame.
//
// The component must stay active for its flights to move; they end when it
// is destroyed. Main thread only.
class GondelPhasesAnimationController : public engine::Component {
public:
    static constexpr engine::Vector3 START_ROTATION_VECTOR{0, 0, 360};
    static constexpr engine::Vector3 END_ROTATION_VECTOR{0, 0, 7};
    static constexpr const char* STAR_SLOT_FILL_ANIMATION_NAME = "StarFill_StarSlot_Phases";

    // Set in the template; seconds, the client's pair and the opponent's.
    std::shared_ptr<engine::Template> _phaseStarTemplate;
    float _starAnimationDelay = 0;
    float _starAnimationDuration = 0;
    float _opponentStarAnimationDelay = 0;
    float _opponentStarAnimationDuration = 0;
    // Progress of x and y over the flight (time 0 to 1, values clamped to 0..1).
    engine::AnimationCurve _starMoveCurveX;
    engine::AnimationCurve _starMoveCurveY;
    engine::AnimationCurve _starRotateCurve;
    engine::AnimationCurve _starScaleCurve;

    // Waits the side's delay, then flies a new star to endPos for the side's
    // duration. On arrival endPos plays STAR_SLOT_FILL_ANIMATION_NAME (when
    // it has a clip player), the star is destroyed and onAnimationEnd runs.
    // A star destroyed during the flight ends it at once, without the clip
    // and without onAnimationEnd; so does a slot destroyed during it (with a
    // Warn line; the star goes too). Duration 0 arrives at once. Without a
    // star template or a slot it ends at once with a Warn line.
    engine::Task<void> MoveStarToSlot(engine::Transform* endPos, bool isAdvancingPlayerClient,
                                      std::function<void()> onAnimationEnd);

    // Where the star is after `progress` of `duration` seconds: x and y from
    // start towards end by the curves' values clamped to 0..1, z kept from
    // start; end itself when duration is 0.
    static engine::Vector3 GetPositionInTime(engine::Vector3 startPosition,
                                             engine::Vector3 endPosition, float progress,
                                             float duration, const engine::AnimationCurve& easeX,
                                             const engine::AnimationCurve& easeY);

    // Stars in flight now.
    std::size_t FlightCount() const { return m_flights.size(); }

protected:
    void Update() override;
    void Destroyed() override;

private:
    struct Flight {
        engine::Ref<engine::Transform> star;
        engine::Ref<engine::Transform> slot;
        engine::Vector3 start;
        float progress = 0;
        float duration = 0;
        std::function<void()> onAnimationEnd;
        engine::TaskCompletionSource<void> done;
    };

    engine::Task<void> Fly(engine::Ref<engine::Transform> endPos, bool isAdvancingPlayerClient,
                           std::function<void()> onAnimationEnd);
    // Moves the flight one frame on; false once it has ended (and was ended).
    bool Step(Flight& flight, float deltaTime);
    static void Arrive(Flight& flight);
    static void Abort(Flight& flight);

    std::vector<Flight> m_flights;
};
