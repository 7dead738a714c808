#pragma once

namespace engine {

class Types;

// Registers the animation module for data: engine.Animator ("controller"
// as {"asset": key}, "updateMode", "keepStateOnDisable"; methods SetTrigger
// and ResetTrigger, taking the trigger's name) and engine.ClipPlayer
// ("clips" as a list of engine.ClipInfo objects {"name", "length",
// "wrapMode", "speed"}, added in order with AddClip; "defaultClip",
// "playAutomatically"; methods Play, taking a clip name, and Stop), their
// enums, and the catalogue's loader of "AnimatorController" entries, which
// parses the entry's *.anim.json file with AnimatorControllerParser. Call
// once from main and from test fixtures, after RegisterDataTypes; calling
// it again is harmless.
void RegisterAnimTypes(Types& types);

}  // namespace engine
