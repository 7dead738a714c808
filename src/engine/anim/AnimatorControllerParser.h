#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Reads an animator controller from "gondel-animator/1" JSON text:
//
//   { "format": "gondel-animator/1",
//     "parameters": [ { "name": "Entry", "type": "trigger" },
//                     { "name": "Bet", "type": "int", "default": 0 } ],
//     "clips": [ { "name": "PopupEntry", "length": 0.5, "loop": false,
//                  "events": [ { "time": 0.25, "method": "PlaySound", "arg": "OpenPopup" } ],
//                  "tracks": [ { "path": "Panel", "property": "localScale",
//                                "keys": [[0, [0.8, 0.8, 1]], [0.5, [1, 1, 1]]] } ] } ],
//     "layers": [ { "name": "Base Layer", "default": "Idle",
//         "states": [ { "name": "Idle", "clip": null },
//                     { "name": "Entry", "clip": "PopupEntry", "speed": 1 } ],
//         "transitions": [
//           { "from": "Any", "to": "Entry",
//             "conditions": [ { "param": "Entry", "op": "trigger" } ], "duration": 0 },
//           { "from": "Entry", "to": "Idle", "exitTime": 1.0, "duration": 0 } ] } ] }
//
// Condition ops: trigger, true, false, and eq, ne, gt, lt against "value".
// A state's "loop" defaults to its clip's; "toSelf" defaults to false.
//
// Pure data: nothing in the text can run code. Text over 8 MiB, nesting
// deeper than 64, invalid JSON, a root that is not an object or another
// format fail the whole read: nullptr and one Error line naming `source`.
// A bad entry (unknown type or op, a name that refers to nothing, a
// duplicate name, a wrong value type) is skipped with a Warn line naming
// `source`, and the rest is read.
class AnimatorControllerParser {
public:
    static constexpr std::size_t kMaxTextBytes = 8u * 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    static std::shared_ptr<const AnimatorController> Parse(std::string_view text,
                                                           std::string_view source);
};

}  // namespace engine
