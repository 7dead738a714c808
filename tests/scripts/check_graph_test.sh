#!/usr/bin/env bash
# scripts/check-graph.sh on a small graph of three rooms: a sound graph and
# room list pass, and each fault (a loop, a link the list leaves out or
# invents, a room listed under another, an order that puts a link below its
# room, a room not listed, the match framework or its test program reaching a room
# that holds views) fails
# with its line.
#   tests/scripts/check_graph_test.sh SCRIPT
set -euo pipefail
script=${1:?usage: $0 path/to/check-graph.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/CMakeLists.txt" <<'EOF'
gondel_library(engine_core  src/engine/core)
gondel_library(base         src/base  DEPS engine_core)
gondel_library(middle       src/middle DEPS base)
gondel_library(top          src/top   DEPS middle base)
EOF

# A graph in cmake --graphviz's form, one "A B" edge a line; imported
# targets and library paths are not the project's.
write_dot() {
  {
    echo 'digraph "small" {'
    local i=0
    while read -r from to; do
      [ -n "$from" ] || continue
      echo "    \"node$i\" -> \"node$((i + 1))\" [ style = dashed ] // $from -> $to"
      i=$((i + 2))
    done
    echo '}'
  } > "$work/graph.dot"
}
sound_edges='base engine_core
middle base
top middle
top base
top Threads::Threads
base /usr/lib/libz.so'

sound_list='- `base/` (`base`): the lowest room;
- `middle/` (`middle`; links `base`): the middle
  room;
- `top/` (`top`; links `base`,
  `middle`): the top room.'

write_readme() {
  printf '# Small\n\nRooms:\n\n<!-- rooms -->\n%s\n<!-- end of rooms -->\n\nMore text.\n' "$1" > "$work/README.md"
}

failures=0
# expect NAME WANT_STATUS WANT_LINE: runs the script on the files in $work.
expect() {
  local name=$1 want_status=$2 want_line=$3 status=0 output
  output=$("$script" "$work/graph.dot" "$work/README.md" "$work/CMakeLists.txt" 2>&1) || status=$?
  if [ "$status" -ne "$want_status" ] || ! grep -qF -- "$want_line" <<< "$output"; then
    echo "FAILED $name: status $status (want $want_status), output:"
    echo "$output"
    echo "(want a line with: $want_line)"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

write_dot <<< "$sound_edges"
write_readme "$sound_list"
expect "a sound graph and list" 0 "no loop"

write_dot <<< "$sound_edges
base top"
expect "a loop between rooms" 1 "check-graph: a link loop: "
write_dot <<< "$sound_edges
engine_core engine_tasks
engine_tasks engine_core"
expect "a loop below the rooms" 1 "a link loop: engine_"

write_dot <<< "$sound_edges
middle engine_core"
expect "a link to the engine needs no entry" 0 "no loop"

write_dot <<< "$sound_edges"
write_readme "${sound_list/; links \`base\`/}"
expect "a link the entry leaves out" 1 '`middle` links `base`, which its entry does not say'

write_readme "${sound_list/\`top\`; links \`base\`,/\`top\`; links \`base\`, \`nowhere\`,}"
expect "a link to no room" 1 '`top` does not link `nowhere`'

write_readme '- `top/` (`top`; links `base`, `middle`): first;
- `base/` (`base`): then;
- `middle/` (`middle`; links `base`): last.'
expect "a link to a room listed below" 1 '`top` links `base`, which is not listed above it'

write_readme "${sound_list/\`middle\/\`/\`centre\/\`}"
expect "a room under another folder" 1 '`middle` is in `middle/`, not `centre/`'

write_readme '- `base/` (`base`): the lowest room;
- `top/` (`top`; links `base`): the top room.'
expect "a room not listed" 1 'the room `middle` (`middle/`) is not listed'

printf '# Small\n\nNo list here.\n' > "$work/README.md"
expect "no list at all" 1 'no room list'

# The match framework reaching a view room through a logic room.
cat > "$work/CMakeLists.txt" <<'EOF'
gondel_library(base         src/base)
gondel_library(shop_views   src/shop/views DEPS base)
gondel_library(shop         src/shop  DEPS shop_views)
gondel_library(cardgame     src/cardgame DEPS base)
EOF
framework_list='- `base/` (`base`): the lowest room;
- `shop/views/` (`shop_views`; links `base`): views;
- `shop/` (`shop`; links `shop_views`): logic that links its views;
- `cardgame/` (`cardgame`; links `base`): the framework.'
write_dot <<< 'shop_views base
shop shop_views
cardgame base'
write_readme "$framework_list"
expect "the framework away from the views" 0 "no loop"
write_dot <<< 'shop_views base
shop shop_views
cardgame base
cardgame shop'
write_readme "${framework_list/links \`base\`): the framework/links \`base\`, \`shop\`): the framework}"
expect "the framework reaching a view room" 1 'the framework target `cardgame` reaches the view room `shop_views`: cardgame -> shop -> shop_views'

# A room holds views by what it links: the widget room with the engine's UI,
# or the UI base; the widget room alone holds none. The framework's test
# program is held to the same rule as the framework.
cat > "$work/CMakeLists.txt" <<'EOF'
gondel_library(engine_ui        src/engine/ui)
gondel_library(platform_widgets src/platform/widgets DEPS engine_ui)
gondel_library(remote           src/remote DEPS platform_widgets)
gondel_library(shop             src/shop  DEPS platform_widgets engine_ui)
gondel_library(ui               src/ui    DEPS platform_widgets engine_ui)
gondel_library(adapter          src/adapter DEPS ui)
gondel_library(cardgame         src/cardgame DEPS remote)
EOF
kinds_list='- `platform/widgets/` (`platform_widgets`): widgets;
- `remote/` (`remote`; links `platform_widgets`): the asset manager;
- `shop/` (`shop`; links `platform_widgets`): logic with its popups;
- `ui/` (`ui`; links `platform_widgets`): the UI base;
- `adapter/` (`adapter`; links `ui`): the adapter;
- `cardgame/` (`cardgame`; links `remote`): the framework.'
kinds_edges='platform_widgets engine_ui
remote platform_widgets
shop platform_widgets
shop engine_ui
ui platform_widgets
ui engine_ui
adapter ui
cardgame remote
cardgame_tests cardgame'
write_readme "$kinds_list"
write_dot <<< "$kinds_edges"
expect "the framework reaching the widget room alone" 0 "no loop"
write_dot <<< "$kinds_edges
remote shop"
write_readme "${kinds_list/links \`platform_widgets\`): the asset/links \`platform_widgets\`, \`shop\`): the asset}"
expect "a logic room holding popups" 1 'the framework target `cardgame` reaches the view room `shop`: cardgame -> remote -> shop'
write_dot <<< "$kinds_edges
cardgame_tests adapter"
write_readme "$kinds_list"
expect "the test program reaching a room that links the UI base" 1 'the framework target `cardgame_tests` reaches the view room `adapter`: cardgame_tests -> adapter'

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all cases passed"
