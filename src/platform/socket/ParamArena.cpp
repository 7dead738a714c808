#include "platform/socket/ParamArena.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t kFirstBlockMin = 1024;
constexpr std::size_t kBlockMax = std::size_t{1} << 22;

constexpr std::size_t RoundUp(std::size_t n) {
    return (n + kAlign - 1) & ~(kAlign - 1);
}

// Large blocks are kept for the next large message instead of going back to
// the system: a megabyte message fills several megabytes, which malloc would
// hand back to the kernel on every free and fault in again page by page.
// Arenas die on other threads than they were filled on, hence one shared
// cache under a lock, taken once per large block.
constexpr std::size_t kCachedBlockMin = std::size_t{64} << 10;
constexpr std::size_t kCacheMax = std::size_t{32} << 20;

struct BlockCache {
    std::mutex mutex;
    std::vector<std::pair<void*, std::size_t>> blocks;
    std::size_t bytes = 0;
};

// Never destroyed: messages in static objects may die after it would.
BlockCache& Cache() {
    static BlockCache* const cache = new BlockCache();
    return *cache;
}

// A block of at least size bytes; size becomes its real size.
void* TakeBlock(std::size_t& size) {
    if (size >= kCachedBlockMin) {
        BlockCache& cache = Cache();
        std::lock_guard<std::mutex> lock(cache.mutex);
        for (auto it = cache.blocks.begin(); it != cache.blocks.end(); ++it) {
            if (it->second >= size) {
                void* block = it->first;
                size = it->second;
                cache.bytes -= size;
                cache.blocks.erase(it);
                return block;
            }
        }
    }
    return ::operator new (size, std::align_val_t{kAlign});
}

void GiveBlock(void* block, std::size_t size) {
    if (size >= kCachedBlockMin) {
        BlockCache& cache = Cache();
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.bytes + size <= kCacheMax) {
            cache.blocks.emplace_back(block, size);
            cache.bytes += size;
            return;
        }
    }
    ::operator delete (block, std::align_val_t{kAlign});
}

}  // namespace

ParamArena::ParamArena(std::size_t sizeHint)
    // The text comes first; a value takes at least one byte of it (its
    // separator) and about seventy bytes here with its entry, a composite
    // about twice that: sixty-four times the text holds a typical message in
    // the inline block and one more.
    : m_at(m_inline),
      m_end(m_inline + sizeof(m_inline)),
      m_nextBlockSize(std::clamp(sizeHint * 64, kFirstBlockMin, kBlockMax)) {
    static_assert(sizeof(ParamArena) <= 1008, "one small allocation with its control block");
}

ParamArena::~ParamArena() {
    DestroyNodes();
    for (Block* block = m_lastBlock; block != nullptr;) {
        Block* previous = block->previous;
        GiveBlock(block, block->size);
        block = previous;
    }
    if (m_reserve != nullptr)
        GiveBlock(m_reserve, m_reserve->size);
}

void ParamArena::DestroyNodes() {
    // An untouched tree's destructors would release nothing.
    // (A load and a store, not an exchange: only the arena's last owner
    // empties it, and a locked exchange costs as much as a short message.)
    if (!m_touched.load(std::memory_order_relaxed)) {
        m_lastNode = nullptr;
        return;
    }
    m_touched.store(false, std::memory_order_relaxed);
    // Newest first; no parameter's destructor reads another parameter. Values
    // have no node (a view has nothing to destroy).
    for (Node* node = m_lastNode; node != nullptr;) {
        Node* previous = node->previous;
        node->destroy(node);
        node = previous;
    }
    m_lastNode = nullptr;
}

void ParamArena::Reset(std::size_t sizeHint) {
    DestroyNodes();
    // One small block stays for the next message; large ones go back to the
    // shared cache, so that a long message's memory is not held by one arena.
    for (Block* block = m_lastBlock; block != nullptr;) {
        Block* previous = block->previous;
        if (m_reserve == nullptr && block->size < kCachedBlockMin)
            m_reserve = block;
        else
            GiveBlock(block, block->size);
        block = previous;
    }
    m_lastBlock = nullptr;
    m_at = m_inline;
    m_end = m_inline + sizeof(m_inline);
    m_nextBlockSize = std::clamp(sizeHint * 64, kFirstBlockMin, kBlockMax);
}

void* ParamArena::AllocateInNewBlock(std::size_t bytes) {
    const std::size_t header = RoundUp(sizeof(Block));
    std::size_t size = std::max(m_nextBlockSize, header + bytes);
    Block* block = nullptr;
    if (m_reserve != nullptr && m_reserve->size >= header + bytes) {
        block = m_reserve;
        size = block->size;
        m_reserve = nullptr;
    } else {
        block = static_cast<Block*>(TakeBlock(size));
    }
    block->previous = m_lastBlock;
    block->size = size;
    m_lastBlock = block;
    m_at = reinterpret_cast<std::byte*>(block) + header + bytes;
    m_end = reinterpret_cast<std::byte*>(block) + size;
    m_nextBlockSize = std::min(m_nextBlockSize * 2, kBlockMax);
    return reinterpret_cast<std::byte*>(block) + header;
}

template <typename T>
T* ParamArena::Payload(Node* node) {
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(node) + RoundUp(sizeof(Node)));
}

template <typename T>
void ParamArena::Destroy(Node* node) {
    T* items = Payload<T>(node);
    for (std::size_t i = 0; i < node->count; ++i)
        items[i].T::~T();  // the exact type: no virtual call
}

std::string_view ParamArena::KeepText(std::string_view text, std::size_t padding, char fill) {
    // Raw bytes: nothing to destroy, so no node.
    auto* at = static_cast<char*>(Allocate(text.size() + padding));
    if (!text.empty())
        std::memcpy(at, text.data(), text.size());
    std::memset(at + text.size(), fill, padding);
    return std::string_view(at, text.size());
}

CompositeParam& ParamArena::AddComposite() {
    auto* node = static_cast<Node*>(Allocate(RoundUp(sizeof(Node)) + sizeof(CompositeParam)));
    // Default-initialised: every member has its initialiser, and zeroing the
    // object first would cost more than the rest of the composite.
    auto* composite = new (Payload<CompositeParam>(node)) CompositeParam;
    static_cast<Param*>(composite)->m_arena = this;
    *node = Node{m_lastNode, &Destroy<CompositeParam>, 1};
    m_lastNode = node;
    return *composite;
}

void ParamArena::FillList(ParamList& list, Param* const* children, std::size_t count,
                          std::shared_ptr<ParamArena> keep) {
    auto* node = static_cast<Node*>(Allocate(RoundUp(sizeof(Node)) + count * sizeof(ParamRef)));
    ParamRef* entries = Payload<ParamRef>(node);
    for (std::size_t i = 0; i < count; ++i)
        new (entries + i) ParamRef(children[i]);
    *node = Node{m_lastNode, &Destroy<ParamRef>, count};
    m_lastNode = node;

    list.m_own.clear();
    list.m_borrowed = entries;
    list.m_borrowedSize = count;
    list.m_home = this;
    list.m_keep = std::move(keep);
}

void ParamArena::FillList(CompositeParam& composite, Param* const* children, std::size_t count) {
    // Not through Params(): filling is no change of a finished tree.
    FillList(composite.m_own, children, count, nullptr);
}
