#!/usr/bin/env bash
# scripts/check-graph.sh on a small graph of three rooms: a sound graph and
# room list pass, and each fault (a loop, a link the list leaves out or
# invents, a room listed under another, an order that puts a link below its
# room, a room not listed, the match framework reaching a view room) fails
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
expect "the framework reaching a view room" 1 '`cardgame` reaches the view or game room `shop_views`: cardgame -> shop -> shop_views'

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "all cases passed"
