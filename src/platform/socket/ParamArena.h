#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <string_view>

#include "platform/socket/Param.h"
#include "platform/socket/SimpleParam.h"

class CompositeParam;

// The storage of one decoded message's parameters: the message's text, its
// values (views into that text), composites and the entries of their lists,
// placed one after another in a few large blocks, so that decoding allocates
// per message rather than per parameter or per value, and a parameter needs no
// reference count of its own.
//
// Made by the decoder with std::make_shared. The message's list shares the
// arena, and every entry taken out of the tree (a copied ParamRef, a
// std::shared_ptr from ParamRef::Share) shares it too: the arena, with all
// its parameters, lives until the last of these is gone (the decoding
// thread keeps its last arena too, and Resets it for its next message once
// it holds the only reference). Parameters are destroyed with the arena or by
// Reset, never one by one. Not thread-safe while filled; reading it
// afterwards is, as for any constant tree.
//
// A tree that was only read holds nothing to release (its lists borrow,
// its values view), so emptying the arena then skips the destructors: a
// long message's tree is not walked a second time. Whatever hands out a
// writable part of the tree (a list's mutable entries or its growth, a
// composite's writable list) calls Touch first, and the destructors run.
class ParamArena : public std::enable_shared_from_this<ParamArena> {
public:
    // sizeHint: the length of the text to decode, to size the first block.
    explicit ParamArena(std::size_t sizeHint);
    ~ParamArena();
    ParamArena(const ParamArena&) = delete;
    ParamArena& operator=(const ParamArena&) = delete;

    // Empties the arena for another message of about sizeHint bytes, keeping
    // a block of its memory. Only for an arena nothing refers to any more:
    // its parameters are destroyed.
    void Reset(std::size_t sizeHint);

    // A copy of text kept in the arena, for the values to view, followed by
    // padding bytes of fill (for readers that read ahead). Throws
    // std::bad_alloc.
    std::string_view KeepText(std::string_view text, std::size_t padding = 0, char fill = 0);
    // A new value viewing text, which must be text the arena keeps (a part of
    // KeepText's). A view needs no destruction, so values get no node: they
    // are simply left behind when the arena is emptied. Throws std::bad_alloc.
    SimpleParam& AddValue(std::string_view text) {
        static_assert(sizeof(SimpleParam) % alignof(std::max_align_t) == 0, "values stay aligned");
        return *new (Allocate(sizeof(SimpleParam))) SimpleParam(SimpleParam::ViewOf{}, this, text);
    }
    // A new composite with no children. Throws std::bad_alloc.
    CompositeParam& AddComposite();
    // Makes list borrow count new entries of this arena, one per parameter
    // of children (copied here). keep: this arena, for a list that lives
    // outside it (a message's) and must keep it alive; null for a list the
    // arena holds. Throws std::bad_alloc.
    void FillList(ParamList& list, Param* const* children, std::size_t count,
                  std::shared_ptr<ParamArena> keep);
    // The same for the children of a composite of this arena.
    void FillList(CompositeParam& composite, Param* const* children, std::size_t count);

    // A part of the tree may have been changed: its parameters are destroyed
    // one by one when the arena is emptied. Any thread.
    void Touch() noexcept { m_touched.store(true, std::memory_order_relaxed); }

private:
    // What is placed in a block: how to destroy it, and how many of it.
    struct Node {
        Node* previous;
        void (*destroy)(Node*);
        std::size_t count;
    };
    struct Block {
        Block* previous;
        std::size_t size;
    };

    // bytes (rounded up to the alignment of any object) from the current
    // block, or from a new one when they do not fit.
    void* Allocate(std::size_t bytes) {
        bytes = (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (static_cast<std::size_t>(m_end - m_at) < bytes)
            return AllocateInNewBlock(bytes);
        void* at = m_at;
        m_at += bytes;
        return at;
    }
    void* AllocateInNewBlock(std::size_t bytes);
    void DestroyNodes();
    template <typename T>
    static T* Payload(Node* node);
    template <typename T>
    static void Destroy(Node* node);

    Node* m_lastNode = nullptr;
    Block* m_lastBlock = nullptr;
    std::byte* m_at = nullptr;
    std::byte* m_end = nullptr;
    std::size_t m_nextBlockSize;
    Block* m_reserve = nullptr;  // a block kept by Reset, not in use
    std::atomic<bool> m_touched{false};
    // The first block, inside the arena: std::make_shared then takes one
    // allocation, small enough for the allocator's fast path, for a message
    // of a few values.
    alignas(std::max_align_t) std::byte m_inline[880];
};
