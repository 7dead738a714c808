/*
 * Supplies one animator controller, as JSON text and parsed, for tests to share. Tests may address
 * its parts by position: the parser test expects six parameters, two clips and two layers, reads
 * parameter 4 as Bet and state 3 as Fast, and takes transition 2 to be the one with an exit time.
 * Inserting or reordering entries therefore breaks checks elsewhere even when the text stays
 * valid.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorControllerParser.h"

// The popup controller of the data format's example, with a blend state
// reached through a 0.1 s transition, a faster state and a trigger that no
// transition uses.
inline const char* kPopupController = R"({
  "format": "gondel-animator/1",
  "parameters": [ { "name": "Entry", "type": "trigger" },
                  { "name": "Blend", "type": "trigger" },
                  { "name": "Exit", "type": "trigger" },
                  { "name": "Unused", "type": "trigger" },
                  { "name": "Bet", "type": "int", "default": 3 },
                  { "name": "Open", "type": "bool" } ],
  "clips": [ { "name": "PopupEntry", "length": 0.5, "loop": false,
               "events": [ { "time": 0.25, "method": "PlaySound", "arg": "OpenPopup" } ],
               "tracks": [ { "path": "Panel", "property": "localScale",
                             "keys": [[0, [0.8, 0.8, 1]], [0.5, [1, 1, 1]]] } ] },
             { "name": "Spin", "length": 0.5, "loop": true } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
      "states": [ { "name": "Idle", "clip": null },
                  { "name": "Entry", "clip": "PopupEntry", "speed": 1 },
                  { "name": "Blend", "clip": "Spin" },
                  { "name": "Fast", "clip": "Spin", "speed": 2 },
                  { "name": "Closed", "clip": null } ],
      "transitions": [
        { "from": "Any", "to": "Entry", "conditions": [ { "param": "Entry", "op": "trigger" } ], "duration": 0 },
        { "from": "Any", "to": "Blend", "conditions": [ { "param": "Blend", "op": "trigger" } ], "duration": 0.1 },
        { "from": "Entry", "to": "Idle", "exitTime": 1.0, "duration": 0 },
        { "from": "Entry", "to": "Closed", "conditions": [ { "param": "Exit", "op": "trigger" } ] } ] },
    { "name": "Overlay", "default": "Off", "states": [ { "name": "Off" } ] } ] })";

// Parses the text anew on each call, so callers do not share an object. The result is null if the
// parser refuses the text, and the second argument is the name its messages carry.
inline std::shared_ptr<const engine::AnimatorController> PopupController() {
    return engine::AnimatorControllerParser::Parse(kPopupController, "popup.anim.json");
}
