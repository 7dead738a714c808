#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace engine {

class Component;

// Where components' memory comes from. The frame's Update and LateUpdate
// walks touch every component that has such a hook; allocated one by one
// from the general heap they lie scattered among the game objects,
// transforms and names of the whole scene, so that a large scene waits on
// memory for each. Here components are placed one after another in large
// chunks, those of types that override a frame hook in chunks of their own,
// so that a frame over them walks memory that is close to contiguous (in
// creation order, which is mostly hierarchy order).
//
// Only the memory is placed: each component still belongs to its game object
// (std::unique_ptr), and is freed when that owner lets it go. A freed slot is
// reused by the next component of the same size and kind. Chunks are kept
// for the life of the process. Thread-safe. Engine-internal: Component's
// operator new and GameObject::AddComponent use it.
class ComponentStore {
public:
    enum class Kind : unsigned char {
        Plain,   // no frame hook, or not known to have one
        Hooked,  // overrides Update or LateUpdate
    };

    ComponentStore() = delete;

    // size bytes aligned for any component (16 bytes). Throws std::bad_alloc.
    static void* Allocate(std::size_t size, Kind kind);
    // Gives back what Allocate(size, ...) returned; size must be the same.
    static void Free(void* memory, std::size_t size) noexcept;

    // A new default-constructed T, placed by its kind (over-aligned types
    // come from the general heap). Throws what T's constructor throws, and
    // std::bad_alloc.
    template <typename T>
    static std::unique_ptr<T> Make();

    // Whether T (or a class between it and Component) overrides Update or
    // LateUpdate; true when that cannot be seen (a final or private override).
    template <typename T>
    static constexpr bool HasFrameHook();

private:
    template <typename T>
    struct Probe;
};

// Names the hooks through a class derived from T, which may reach them as
// protected members; a hook declared private below T cannot be named, nor an
// overloaded one, and both count as overridden.
template <typename T>
struct ComponentStore::Probe : T {
    template <typename P>
    static constexpr bool InheritsUpdate() {
        if constexpr (requires { &P::Update; })
            return std::is_same_v<decltype(&P::Update), void (Component::*)()>;
        return false;
    }
    template <typename P>
    static constexpr bool InheritsLateUpdate() {
        if constexpr (requires { &P::LateUpdate; })
            return std::is_same_v<decltype(&P::LateUpdate), void (Component::*)()>;
        return false;
    }
    static constexpr bool Hooked() {
        return !InheritsUpdate<Probe>() || !InheritsLateUpdate<Probe>();
    }
};

template <typename T>
constexpr bool ComponentStore::HasFrameHook() {
    if constexpr (std::is_final_v<T>)
        return true;
    else
        return Probe<T>::Hooked();
}

template <typename T>
std::unique_ptr<T> ComponentStore::Make() {
    if constexpr (alignof(T) > 16) {
        return std::make_unique<T>();
    } else {
        void* memory = Allocate(sizeof(T), HasFrameHook<T>() ? Kind::Hooked : Kind::Plain);
        try {
            return std::unique_ptr<T>(::new (memory) T());
        } catch (...) {
            Free(memory, sizeof(T));
            throw;
        }
    }
}

}  // namespace engine
