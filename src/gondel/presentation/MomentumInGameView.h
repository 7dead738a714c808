#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

class IPlayer;
namespace engine {
class Animator;
}  // namespace engine

// The in-game momentum reward: the panel enters through its animator, then
// its card icons fly one after the other to the client's seat, each growing
// or shrinking to _scale and turning as it goes, and fade out on arrival.
// Each arrival calls OnTweenComplete, which a game's view overrides to show
// what the seat gains. Every call starts from the icons as authored (reset
// first), so the view can be played again in the same match.
//
//   co_await view->PlayMomentumAnimation(&seat, clientPlayer);
//
// The view is an instance of its template under the table's Front canvas;
// its tweens die with the icons. It ends _animLenght after the start of the
// last flight (the fade of the last icon may still run). Main thread only.
class MomentumInGameView : public engine::Component {
public:
    static constexpr const char* REGULAR_ENTER_ANIMATION_TRIGGER = "regular";
    static constexpr const char* FIRST_ENTER_ANIMATION_TRIGGER = "first";
    static constexpr const char* FIRST_TIME_SOUND = "InGameMomentumFirst";
    static constexpr const char* REGULAR_SOUND = "InGameMomentumRegular";
    // How long an arrived icon's second child takes to fade out.
    static constexpr float ICON_FADE_DURATION = 0.1f;

    // The animator hashes of the two entry triggers, computed once per
    // process.
    static int32_t RegularEnterAnimationTriggerHash();
    static int32_t FirstEnterAnimationTriggerHash();

    // Set in the template. Seconds: one icon's flight, and the final wait.
    float _animLenght = 1;
    // Seconds between the entry and the first flight: the first-time and
    // the regular variant.
    float _delayBeforeStartFirst = 0;
    float _delayBeforeStart = 0;
    // Seconds between the starts of two flights.
    float _delayBetween = 0;
    // End scale of a flying icon.
    float _scale = 1;
    // Degrees about the view axis at the end: + for the first icon, - for
    // the others.
    float _rotationOffset = 0;
    // World offsets from the target: the first icon, the others.
    engine::Vector3 _RYCardPositionOffset;
    engine::Vector3 _GBCardPositionOffset;
    engine::AnimationCurve _moveCurveX;
    engine::AnimationCurve _moveCurveY;
    engine::AnimationCurve _scaleCurve;
    // In flight order; each icon's second child carries the canvas group
    // that fades on arrival.
    std::vector<engine::Ref<engine::Transform>> _cardsIcons;
    engine::Ref<engine::Animator> _animator;

    // The first-time variant: trigger "first", the sound
    // "InGameMomentumFirst", then _delayBeforeStartFirst before the flights.
    engine::Task<void> PlayFirstTimeMomentumAnimation(engine::Transform* momentumTarget,
                                                      IPlayer* clientPlayer);
    // The regular variant: trigger "regular", "InGameMomentumRegular",
    // _delayBeforeStart.
    engine::Task<void> PlayMomentumAnimation(engine::Transform* momentumTarget,
                                             IPlayer* clientPlayer);

    // Runs once per icon, when its turn to the end rotation completes.
    // Nothing here.
    virtual void OnTweenComplete(IPlayer* clientPlayer);

protected:
    // The flights: each icon to the target's world x and y plus its offset,
    // _delayBetween apart, then _animLenght. A target destroyed meanwhile
    // starts no further flight.
    engine::Task<void> MomentumTween(engine::Transform* momentumTarget, IPlayer* clientPlayer);
    // Every icon back to local position 0, scale 1, no rotation, and its
    // second child's group to alpha 1.
    void ResetMomentumIcons();

private:
    // The player as the flights may reach it after awaits: a seat component
    // is held weakly (null once destroyed); anything else as given.
    struct PlayerHandle {
        engine::Ref<engine::Component> seat;
        IPlayer* player = nullptr;
        bool isSeat = false;
        explicit PlayerHandle(IPlayer* clientPlayer);
        IPlayer* Get() const;
    };

    engine::Task<void> PlayEntry(int32_t trigger, const char* sound, float delayBeforeStart,
                                 engine::Ref<engine::Transform> momentumTarget,
                                 PlayerHandle clientPlayer);
    engine::Task<void> Flights(engine::Ref<engine::Transform> momentumTarget,
                               PlayerHandle clientPlayer);
    void FlyIcon(engine::Transform& icon, engine::Vector3 to, float endRotation,
                 const PlayerHandle& clientPlayer);
};
