#pragma once

#include <string>
#include <unordered_set>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Component;
class GameObject;

// Calls a clip's AnimationEvents on the components of the animating object.
// An event's method is looked up in the type registry (TypeBuilder::Method)
// of each component's type; every component that registered a method of
// that name is called with the event's argument (an int event argument also
// fits a float method; a method without an argument takes any event). A
// handler that throws is logged and the others still run. An event that no
// component handles gives one Warn line per clip and method name (`warned`
// keeps which). Once the object or the caller's component is destroyed or
// asked to be, nothing more is called for the pass.
//
// Passes are given in clip time, unwrapped: a looping clip going forwards
// from 0.9 to 1.2 of a 1-second clip passes the events in (0.9, 1] and then
// [0, 0.2]. A pass from > to runs backwards (a negative speed) and calls
// the events in falling time order. With `entered` the pass includes its
// first time (the clip was entered there, so an event at 0 on entry runs).
// A frame never replays more than kMaxLoopsPerPass loops of one clip.
class AnimationEventDispatcher {
public:
    static constexpr int kMaxLoopsPerPass = 64;

    // False when the pass stopped because the object (or `caller`) is gone.
    static bool Pass(GameObject& owner, const Component* caller, const AnimationClip& clip,
                     double from, double to, bool entered, std::unordered_set<std::string>& warned);

    // True when nothing more may be called on owner / caller.
    static bool Gone(const GameObject& owner, const Component* caller);
};

}  // namespace engine
