#!/usr/bin/env bash
# Checks the link graph of the project's own targets against these rules:
#   - it has no loop (CMake accepts loops between static libraries, so nothing
#     else refuses one);
#   - the README's room list names every room of CMakeLists.txt with its
#     folder and exactly the rooms it links, each listed above it;
#   - the match framework reaches no room that holds views and no game folder
#     (gondel/), directly or through another room. The framework is the room
#     `cardgame` with what it links, its test program and its fuzz target
#     (FRAMEWORK below).
# A room holds views when it is the UI base `ui`, is named `*_views` or lies
# in a views/ folder, links `ui`, or links both the widget room
# `platform_widgets` and the engine's UI `engine_ui` (it builds views of its
# own). The widget room alone is no view room: the remote asset manager links
# it for the material refresher only.
# Prints every fault found and exits 1 when there is one.
#   scripts/check-graph.sh BUILD_DIR                 the configured build's graph
#   scripts/check-graph.sh DOT README CMAKELISTS     a given graph (`cmake --graphviz` output)
# A room is a gondel_library() target outside src/engine/ and src/device/
# (those two layers lie below every room). A README entry reads
#   - `folder/` (`target`; links `room`, `room`): what it holds
# or, linking no room, "- `folder/` (`target`): ...", between the lines
# "<!-- rooms -->" and "<!-- end of rooms -->".
set -euo pipefail

# The framework's targets: the room, its test program, its fuzz target.
FRAMEWORK="cardgame cardgame_tests match_command_fuzz"
# Known framework links into view or game rooms, printed but not refused:
# the match-command fuzzer also feeds the game's own commands, whose records
# still lie in the game room; it goes when those have a messages room.
ALLOWED_LINKS="match_command_fuzz gondel_game"

if [ $# -eq 1 ]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  graph_dir="$1/graph"
  rm -rf "$graph_dir"
  mkdir -p "$graph_dir"
  cmake --graphviz="$graph_dir/gondel.dot" "$1" > /dev/null
  dot="$graph_dir/gondel.dot"
  readme="$root/README.md"
  cmakelists="$root/CMakeLists.txt"
elif [ $# -eq 3 ]; then
  dot=$1 readme=$2 cmakelists=$3
else
  echo "usage: $0 BUILD_DIR | $0 DOT README CMAKELISTS" >&2
  exit 2
fi
for f in "$dot" "$readme" "$cmakelists"; do
  [ -r "$f" ] || { echo "check-graph: cannot read $f" >&2; exit 2; }
done

# The project's own edges: graphviz writes each as `"nodeA" -> "nodeB" ...
# // A -> B`; imported (::) and path-named libraries are not the project's.
edges=$(sed -n 's|.*// \([A-Za-z0-9_-]*\) -> \([A-Za-z0-9_-]*\)$|\1 \2|p' "$dot" | sort -u)

status=0
if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 > /dev/null); then
  # tsort names each loop it breaks, a member a line.
  printf '%s\n' "$loop" | awk '
    /input contains a loop:/ { if (members != "") print "check-graph: a link loop: " members; members = ""; next }
    /^tsort: / { sub(/^tsort: /, ""); members = members (members == "" ? "" : " -> ") $0 }
    END { if (members != "") print "check-graph: a link loop: " members }'
  status=1
fi

# Rooms as CMakeLists.txt defines them: "name folder" per line.
rooms=$(sed -n 's|^gondel_library( *\([A-Za-z0-9_]*\) *src/\([^ )]*\).*|\1 \2|p' "$cmakelists" |
  grep -v ' engine/\| engine$\| device$\| device/' || true)

awk -v rooms="$rooms" -v edges="$edges" -v framework="$FRAMEWORK" -v allowed_links="$ALLOWED_LINKS" '
  BEGIN {
    n = split(rooms, r, "\n")
    for (i = 1; i <= n; i++) {
      split(r[i], f, " ")
      folder[f[1]] = f[2] "/"
      isroom[f[1]] = 1
    }
    m = split(edges, e, "\n")
    for (i = 1; i <= m; i++) {
      split(e[i], f, " ")
      if ((f[1] in isroom) && (f[2] in isroom) && f[1] != f[2]) {
        links[f[1]] = links[f[1]] " " f[2]
        linked[f[1] SUBSEP f[2]] = 1
      }
      # The links of every target, test programs and fuzz targets included.
      if (f[1] != f[2]) {
        all_links[f[1]] = all_links[f[1]] " " f[2]
        any_link[f[1] SUBSEP f[2]] = 1
      }
    }
    a = split(allowed_links, al, "\n")
    for (i = 1; i <= a; i++) {
      split(al[i], f, " ")
      allowed[f[1] SUBSEP f[2]] = 1
    }
  }
  function fault(text) { print "check-graph: README: " text; faults++ }
  function entry(text,    head, target, dir, said, k, names, i, name, want, w) {
    if (!match(text, /^- `[^`]+` \(`[A-Za-z0-9_]+`(; links `[A-Za-z0-9_]+`(, `[A-Za-z0-9_]+`)*)?\)/)) {
      fault("an entry does not start as \"- `folder/` (`target`; links `room`, ...)\": " substr(text, 1, 60))
      return
    }
    head = substr(text, 1, RLENGTH)
    dir = head; sub(/^- `/, "", dir); sub(/`.*/, "", dir)
    target = head; sub(/^[^(]*\(`/, "", target); sub(/`.*/, "", target)
    if (!(target in isroom)) { fault("`" target "` is no room of CMakeLists.txt"); return }
    if (target in listed) { fault("`" target "` is listed twice"); return }
    listed[target] = ++position
    if (dir != folder[target])
      fault("`" target "` is in `" folder[target] "`, not `" dir "`")
    said = head; sub(/^[^;]*/, "", said)
    k = split(said, names, "`")
    delete saidlink
    for (i = 2; i <= k; i += 2) {
      name = names[i]
      saidlink[name] = 1
      if (!((target SUBSEP name) in linked))
        fault("`" target "` does not link `" name "`")
      else if (!(name in listed))
        fault("`" target "` links `" name "`, which is not listed above it")
    }
    w = split(links[target], want, " ")
    for (i = 1; i <= w; i++)
      if (!(want[i] in saidlink)) fault("`" target "` links `" want[i] "`, which its entry does not say")
  }
  /^<!-- rooms -->$/ { inside = 1; seen = 1; next }
  /^<!-- end of rooms -->$/ { if (text != "") entry(text); inside = 0; text = ""; next }
  inside && /^- / { if (text != "") entry(text); text = $0; next }
  inside && /^  / && text != "" { line = $0; sub(/^ +/, " ", line); text = text line; next }
  inside { if (text != "") entry(text); text = "" }
  END {
    if (!seen) fault("no room list between \"<!-- rooms -->\" and \"<!-- end of rooms -->\"")
    for (t in isroom)
      if (!(t in listed)) fault("the room `" t "` (`" folder[t] "`) is not listed")
    # The framework reaches no view room and no game folder. A known link is
    # printed and not followed, so what lies behind it is not refused twice.
    for (t in isroom) {
      d = folder[t]
      if (t == "ui" || t ~ /_views$/ || d ~ /(^|\/)views\/$/ || ((t SUBSEP "ui") in linked) ||
          (((t SUBSEP "platform_widgets") in linked) && ((t SUBSEP "engine_ui") in any_link)))
        holds_views[t] = 1
    }
    nf = split(framework, fw, " ")
    for (s = 1; s <= nf; s++) {
      start = fw[s]
      # The fuzz targets exist only in a fuzzing build.
      if (!(start in all_links)) continue
      delete reach; delete queue
      reach[start] = start; queue[1] = start; queued = 1
      for (q = 1; q <= queued; q++) {
        w = split(all_links[queue[q]], next_rooms, " ")
        for (i = 1; i <= w; i++) {
          to = next_rooms[i]
          if (to in reach) continue
          if (!(to in holds_views) && !(folder[to] ~ /^gondel\//)) {
            reach[to] = queue[q]; queue[++queued] = to
            continue
          }
          path = to
          for (via = queue[q]; via != start; via = reach[via]) path = via " -> " path
          path = start " -> " path
          kind = (to in holds_views) ? "view" : "game"
          if ((queue[q] SUBSEP to) in allowed) {
            print "check-graph: known: `" start "` reaches the " kind " room `" to "`: " path
            reach[to] = queue[q]
            continue
          }
          reach[to] = queue[q]
          print "check-graph: the framework target `" start "` reaches the " kind " room `" to "`: " path
          faults++
        }
      }
    }
    exit faults > 0
  }
' "$readme" || status=1

[ "$status" -eq 0 ] && echo "check-graph: no loop; the README lists the rooms and their links as CMake links them"
exit "$status"
