#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/events/ExceptionText.h"

namespace engine {

// Names one subscription of an Event, for Remove(id). The default value (0)
// names none; Add returns it when nothing was added.
struct SubscriptionId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SubscriptionId, SubscriptionId) = default;
};

namespace detail {

// The part of an Event that a ScopedSubscription may outlive the Event with:
// it is shared, and reads "closed" once the Event is gone.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual bool RemoveById(uint64_t id) = 0;
};

}  // namespace detail

// Removes one subscription when it goes out of scope: the way for a plain C++
// object (not an engine object, not held by shared_ptr) to subscribe with a
// lambda without having to remember to unsubscribe. Safe to destroy after the
// Event itself is gone (it then does nothing). Move-only.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<detail::EventCore> core, SubscriptionId id)
        : m_core(std::move(core)), m_id(id) {}
    ~ScopedSubscription() { Reset(); }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : m_core(std::move(other.m_core)), m_id(std::exchange(other.m_id, SubscriptionId{})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_core = std::move(other.m_core);
            m_id = std::exchange(other.m_id, SubscriptionId{});
        }
        return *this;
    }

    // Removes the subscription now (if the Event still exists); afterwards
    // this holds nothing.
    void Reset() {
        if (auto core = m_core.lock())
            core->RemoveById(m_id.value);
        m_core.reset();
        m_id = {};
    }
    SubscriptionId Id() const { return m_id; }

private:
    std::weak_ptr<detail::EventCore> m_core;
    SubscriptionId m_id;
};

template <typename... Args>
class UiEvent;

// A list of subscribers called in subscription order: the engine's and the
// game's way to announce something to whoever listens.
//
// Subscribers are plain callables (Add(fn) -> id, removed by id) or an owner
// with a member function (Add(owner, &Owner::Method)). An (owner, method)
// pair is held once: adding it again keeps the entry where it is, and
// Resubscribe moves it to the end. The owner's lifetime is followed where the
// type allows it:
//   - an engine object (anything deriving from engine::Object) is followed
//     like a Ref: once it is destroyed its entries are skipped and pruned;
//   - a std::weak_ptr / std::shared_ptr owner is held weakly and locked for
//     the call; once it expires its entries are skipped and pruned;
//   - any other owner pointer must outlive its entries (remove them in its
//     destructor, or subscribe a lambda through AddScoped).
//
// Invoke calls a snapshot of the subscribers taken when it starts: one added
// during the pass is first called by the next Invoke. A subscriber removed
// during the pass (or whose owner dies during it) is not called later in that
// pass, since in C++ removal usually comes right before the callee goes away.
// Each call is guarded: an exception is logged as an Error line and the pass
// goes on. InvokeDirect lets the first exception escape instead.
//
// The Event may be destroyed by one of its own subscribers; the pass then
// stops. Main thread only, like everything else that touches game objects.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_core(std::make_shared<Core>()) {}
    ~Event() { m_core->Close(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Moving takes the subscribers (and keeps outstanding ScopedSubscriptions
    // working); the moved-from event is left empty.
    Event(Event&& other) : m_core(std::exchange(other.m_core, std::make_shared<Core>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) {
            m_core->Close();
            m_core = std::exchange(other.m_core, std::make_shared<Core>());
        }
        return *this;
    }

    // Adds a callable at the end. Returns its id, or a null id when the
    // callable is empty (nothing is added).
    SubscriptionId Add(Handler handler) {
        if (!handler)
            return {};
        auto entry = std::make_shared<Entry>();
        entry->call = std::move(handler);
        return m_core->Push(std::move(entry));
    }

    // Like Add(handler), but the subscription is removed when the returned
    // object is destroyed or Reset.
    [[nodiscard]] ScopedSubscription AddScoped(Handler handler) {
        SubscriptionId id = Add(std::move(handler));
        if (!id)
            return {};
        return ScopedSubscription(m_core, id);
    }

    // Subscribes owner->method. When the pair is already subscribed, nothing
    // changes and the existing id is returned. A null owner or method adds
    // nothing and returns a null id.
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method> &&
        std::is_invocable_v<Method, Owner*, Args...>
            SubscriptionId Add(Owner* owner, Method method) {
        if (!owner || !method)
            return {};
        m_core->Prune();
        if (Entry* found = m_core->Find(OwnerKey(owner), MethodKey(method)))
            return {found->id};
        auto entry = std::make_shared<Entry>();
        entry->owner = OwnerKey(owner);
        entry->method = MethodKey(method);
        entry->life = LifeOf(owner);
        entry->call = [owner, method](Args... args) {
            std::invoke(method, owner, std::forward<Args>(args)...);
        };
        return m_core->Push(std::move(entry));
    }
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method> &&
        std::is_invocable_v<Method, Owner*, Args...>
            SubscriptionId Add(const std::weak_ptr<Owner>& owner, Method method) {
        std::shared_ptr<Owner> locked = owner.lock();
        if (!locked || !method)
            return {};
        m_core->Prune();
        Owner* raw = locked.get();
        if (Entry* found = m_core->Find(OwnerKey(raw), MethodKey(method)))
            return {found->id};
        auto entry = std::make_shared<Entry>();
        entry->owner = OwnerKey(raw);
        entry->method = MethodKey(method);
        entry->weakOwner = owner;
        entry->weak = true;
        entry->call = [raw, method](Args... args) {
            std::invoke(method, raw, std::forward<Args>(args)...);
        };
        return m_core->Push(std::move(entry));
    }
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method> &&
        std::is_invocable_v<Method, Owner*, Args...>
            SubscriptionId Add(const std::shared_ptr<Owner>& owner, Method method) {
        return Add(std::weak_ptr<Owner>(owner), method);
    }

    // Removes the pair if present, then adds it at the end.
    template <typename OwnerPtr, typename Method>
    SubscriptionId Resubscribe(const OwnerPtr& owner, Method method) {
        Remove(owner, method);
        return Add(owner, method);
    }

    // Each Remove returns whether something was removed.
    bool Remove(SubscriptionId id) { return id && m_core->RemoveById(id.value); }
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
    bool Remove(const Owner* owner, Method method) {
        if (!owner || !method)
            return false;
        return m_core->RemoveIf([key = OwnerKey(owner), mkey = MethodKey(method)](const Entry& e) {
            return e.owner == key && e.method == mkey;
        });
    }
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
    bool Remove(const std::weak_ptr<Owner>& owner, Method method) {
        return Remove(owner.lock().get(), method);
    }
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
    bool Remove(const std::shared_ptr<Owner>& owner, Method method) {
        return Remove(owner.get(), method);
    }

    // Removes every (owner, method) entry of this owner.
    template <typename Owner>
    bool RemoveAll(const Owner* owner) {
        if (!owner)
            return false;
        return m_core->RemoveIf(
            [key = OwnerKey(owner)](const Entry& e) { return e.owner && e.owner == key; });
    }
    template <typename Owner>
    bool RemoveAll(const std::weak_ptr<Owner>& owner) {
        return RemoveAll(owner.lock().get());
    }
    template <typename Owner>
    bool RemoveAll(const std::shared_ptr<Owner>& owner) {
        return RemoveAll(owner.get());
    }

    void Clear() {
        m_core->RemoveIf([](const Entry&) { return true; });
    }

    // Subscribers that would be called now (dead owners not counted).
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : m_core->entries)
            n += e->Live() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every subscriber of the snapshot, each in its own guard; a throw
    // is logged as Error "Exception when invoking Action. Exception: {type}:
    // {what}" and the pass goes on.
    void Invoke(Args... args) {
        Pass([&](Entry& entry) { CallGuarded(entry, args...); });
    }

    // Calls the snapshot unguarded: the first exception propagates to the
    // caller and the later subscribers are not called.
    void InvokeDirect(Args... args) {
        Pass([&](Entry& entry) { CallEntry(entry, args...); });
    }

private:
    template <typename...>
    friend class UiEvent;

    // One pass over a snapshot of the subscribers. Events are raised far
    // more often than they have listeners, so an empty one costs nothing
    // and a single listener is held without copying the list.
    template <typename Call>
    void Pass(Call&& call) {
        if (m_core->entries.empty())
            return;
        std::shared_ptr<Core> core = m_core;  // `this` may die during the pass
        if (core->entries.size() == 1) {
            const std::shared_ptr<Entry> only = core->entries.front();
            call(*only);
        } else {
            for (const auto& entry : core->Snapshot()) {
                if (core->closed)
                    break;
                call(*entry);
            }
        }
        core->Prune();
    }

    struct Entry {
        uint64_t id = 0;
        Handler call;
        const void* owner = nullptr;  // most-derived address; null for plain callables
        std::string method;           // member pointer identity; empty for plain callables
        std::shared_ptr<LifeState> life;
        std::weak_ptr<void> weakOwner;
        bool weak = false;
        bool removed = false;

        bool Live() const {
            if (removed)
                return false;
            if (life && !life->alive)
                return false;
            if (weak && weakOwner.expired())
                return false;
            return true;
        }
    };

    struct Core : detail::EventCore {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 1;
        bool closed = false;

        SubscriptionId Push(std::shared_ptr<Entry> entry) {
            entry->id = nextId++;
            entries.push_back(entry);
            return {entry->id};
        }
        Entry* Find(const void* owner, const std::string& method) {
            for (auto& e : entries) {
                if (e->Live() && e->owner == owner && e->method == method)
                    return e.get();
            }
            return nullptr;
        }
        template <typename Pred>
        bool RemoveIf(Pred pred) {
            bool any = false;
            std::erase_if(entries, [&](const std::shared_ptr<Entry>& e) {
                if (e->removed || !pred(*e))
                    return false;
                e->removed = true;  // a running pass holds it in its snapshot
                any = true;
                return true;
            });
            return any;
        }
        bool RemoveById(uint64_t id) override {
            return RemoveIf([id](const Entry& e) { return e.id == id; });
        }
        void Prune() {
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
        }
        std::vector<std::shared_ptr<Entry>> Snapshot() const { return entries; }
        void Close() {
            closed = true;
            for (auto& e : entries)
                e->removed = true;
            entries.clear();
        }
    };

    // Calls one entry if it is still live. Lets exceptions through.
    template <typename... A>
    static void CallEntry(Entry& entry, A&... args) {
        if (!entry.Live())
            return;
        std::shared_ptr<void> keepOwner;
        if (entry.weak) {
            keepOwner = entry.weakOwner.lock();
            if (!keepOwner)
                return;
        }
        entry.call(args...);
    }

    template <typename... A>
    static void CallGuarded(Entry& entry, A&... args) {
        try {
            CallEntry(entry, args...);
        } catch (...) {
            Log::Error("Exception when invoking Action. Exception: " + DescribeCurrentException());
        }
    }

    template <typename Owner>
    static const void* OwnerKey(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            return dynamic_cast<const void*>(owner);
        } else {
            return static_cast<const void*>(owner);
        }
    }

    // Identity of a member pointer: its type and its bytes, so that two
    // classes' methods in the same virtual slot stay apart.
    template <typename Method>
    static std::string MethodKey(Method method) {
        std::string key(typeid(Method).name());
        key.push_back('\0');
        const std::size_t at = key.size();
        key.resize(at + sizeof(Method));
        std::memcpy(key.data() + at, &method, sizeof(Method));
        return key;
    }

    template <typename Owner>
    static std::shared_ptr<LifeState> LifeOf(const Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>) {
            return owner->Life();
        } else if constexpr (std::is_polymorphic_v<Owner>) {
            if (const auto* object = dynamic_cast<const Object*>(owner))
                return object->Life();
            return nullptr;
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<Core> m_core;
};

}  // namespace engine
