#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "engine/tasks/Task.h"

namespace engine {

// A key held in a template field, naming a keyed asset of type T. LoadAsync
// loads it through Assets::Load and keeps the handle, so that Release can
// give it back later; a second LoadAsync first releases the handle it holds.
// The held handle lives in shared state, so a load that completes after the
// AssetRef is gone is released instead of being kept.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string key) : m_key(std::move(key)) {}
    ~AssetRef() { m_held->alive = false; }
    AssetRef(const AssetRef& other) : m_key(other.m_key) {}
    AssetRef& operator=(const AssetRef& other) {
        if (this != &other)
            m_key = other.m_key;
        return *this;
    }

    const std::string& Key() const { return m_key; }
    // True when the key is not blank (whether the catalogue knows it is the
    // load's answer).
    bool RuntimeKeyIsValid() const {
        return std::any_of(m_key.begin(), m_key.end(),
                           [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    }

    Task<AssetHandle<T>> LoadAsync() {
        Release();
        return LoadInto(m_held, m_key);
    }
    // Gives back the held handle's reference, if any.
    void Release() {
        if (m_held->handle.IsValid()) {
            AssetHandle<T> handle = std::exchange(m_held->handle, AssetHandle<T>());
            handle.Release();
        }
    }
    // The handle of the last LoadAsync, once it completed (invalid before).
    const AssetHandle<T>& Handle() const { return m_held->handle; }

private:
    struct Held {
        AssetHandle<T> handle;
        bool alive = true;
    };

    static Task<AssetHandle<T>> LoadInto(std::shared_ptr<Held> held, std::string key) {
        AssetHandle<T> handle = co_await Assets::Load<T>(std::move(key));
        if (held->alive)
            held->handle = handle;
        else if (handle.IsValid())
            handle.Release();
        co_return handle;
    }

    std::string m_key;
    std::shared_ptr<Held> m_held = std::make_shared<Held>();
};

}  // namespace engine
