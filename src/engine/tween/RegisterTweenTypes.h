#pragma once

namespace engine {

class Types;

// Registers the tween module's value types for data fields:
//   engine.Ease            an ease by name ("OutBack"; ParseEase's names)
//   engine.AnimationCurve  {"curve": [[t, v, inTangent, outTangent], ...],
//                           "pre": "Clamp", "post": "Clamp"}
// A curve key may omit its tangents ([t, v]: flat). Only Clamp wraps are
// evaluated: "Loop" and "PingPong" are read with a Warn and clamp. Call
// once from main and from test fixtures; calling it again is harmless.
void RegisterTweenTypes(Types& types);

}  // namespace engine
