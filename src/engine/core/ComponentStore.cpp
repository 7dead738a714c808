#include "engine/core/ComponentStore.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define GONDEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GONDEL_ASAN 1
#endif
#endif
#if defined(GONDEL_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = 16;
// Larger components come from the general heap; they are few.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kChunkSize = std::size_t{64} << 10;
// The first bytes of a chunk say which kind it serves, so that Free finds
// the free list from the address alone.
constexpr std::size_t kChunkHeader = 64;

constexpr std::size_t Rounded(std::size_t size) {
    return (size + kGrain - 1) & ~(kGrain - 1);
}

void Poison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size) {
#if defined(GONDEL_ASAN)
    // A freed slot stays unreadable until it is handed out again, so a use
    // after free is still caught.
    ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}

void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size) {
#if defined(GONDEL_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

struct FreeSlot {
    FreeSlot* next;
};

// The chunks of one kind: new slots are cut from the current chunk in
// order; freed ones wait on a list per size.
struct Region {
    std::byte* at = nullptr;
    std::byte* end = nullptr;
    std::array<FreeSlot*, kLargest / kGrain + 1> freeLists{};
};

struct Store {
    std::mutex mutex;
    std::array<Region, 2> regions;
    // Every chunk ever cut, kept for the whole process: a chunk whose slots
    // are all free or all reused is still the store's, not a leak.
    std::vector<std::byte*> chunks;
};

// Never destroyed: components of static objects may be freed after it would.
Store& TheStore() {
    static Store* const store = new Store();
    return *store;
}

ComponentStore::Kind KindOfChunk(const void* memory) {
    const auto chunk = reinterpret_cast<std::uintptr_t>(memory) & ~(kChunkSize - 1);
    return *reinterpret_cast<const ComponentStore::Kind*>(chunk);
}

}  // namespace

void* ComponentStore::Allocate(std::size_t size, Kind kind) {
    if (size > kLargest)
        return ::operator new(size);
    const std::size_t slot = Rounded(size);
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    Region& region = store.regions[static_cast<std::size_t>(kind)];
    FreeSlot*& freeList = region.freeLists[slot / kGrain];
    if (freeList != nullptr) {
        FreeSlot* reused = freeList;
        Unpoison(reused, slot);
        freeList = reused->next;
        return reused;
    }
    if (static_cast<std::size_t>(region.end - region.at) < slot) {
        // The rest of the old chunk is left unused: it is smaller than this
        // slot, and slots of other sizes come mostly from their lists.
        auto* chunk =
            static_cast<std::byte*>(::operator new (kChunkSize, std::align_val_t{kChunkSize}));
        *reinterpret_cast<Kind*>(chunk) = kind;
        store.chunks.push_back(chunk);
        region.at = chunk + kChunkHeader;
        region.end = chunk + kChunkSize;
    }
    void* memory = region.at;
    region.at += slot;
    return memory;
}

void ComponentStore::Free(void* memory, std::size_t size) noexcept {
    if (memory == nullptr)
        return;
    if (size > kLargest) {
        ::operator delete(memory);
        return;
    }
    const std::size_t slot = Rounded(size);
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    Region& region = store.regions[static_cast<std::size_t>(KindOfChunk(memory))];
    FreeSlot*& freeList = region.freeLists[slot / kGrain];
    auto* freed = static_cast<FreeSlot*>(memory);
    freed->next = freeList;
    freeList = freed;
    Poison(memory, slot);
}

}  // namespace engine
