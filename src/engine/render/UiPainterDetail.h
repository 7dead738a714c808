#pragma once

// What more than one of the painter's source files needs of its internals.
// Only those files include it.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/UiPainter.h"

namespace engine {

namespace detail {

// Asks for the lines of `bytes` bytes from `from`. Always inlined, as a
// call that only prefetches is dropped by GCC.
[[gnu::always_inline]] inline void PrefetchRun(const char* from, std::size_t bytes) {
    // Long arrays are left to the hardware's own look-ahead.
    bytes = std::min<std::size_t>(bytes, 512);
    for (std::size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(from + at);
    if (bytes > 0)
        __builtin_prefetch(from + bytes - 1);
}

}  // namespace detail

// The walks over the draw list visit graphics spread through the heap:
// asking for an item a few places ahead hides most of the wait for it.
inline void UiPainter::PrefetchAhead(const std::vector<DrawItem>& items, std::size_t i,
                                     bool drawing) {
    constexpr std::size_t kAhead = 3;
    if (i + kAhead >= items.size())
        return;
    const DrawItem& item = items[i + kAhead];
    // A graphic's drawn fields lie on its first lines.
    if (item.graphic)
        detail::PrefetchRun(reinterpret_cast<const char*>(item.graphic), 160);
    if (item.rect)
        item.rect->PrefetchDrawnValues();
    if (!drawing)
        return;
    for (const HotMemory::Run& r : item.hot.runs) {
        if (r.from)
            detail::PrefetchRun(r.from, r.bytes);
    }
    for (const void* line : item.hot.lines) {
        if (line)
            __builtin_prefetch(line);
    }
}

}  // namespace engine
