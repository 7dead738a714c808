/*
 * Resolves the current world's key-value store, opening it on first use, and saves it on pause and
 * at shutdown if one is open by then.
 */
#include "engine/storage/Prefs.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

KeyValueStore& Prefs::Store() {
    return World::Current().System<Prefs>().Get();
}

void Prefs::Use(std::unique_ptr<KeyValueStore> store) {
    if (!store)
        return;
    World::Current().System<Prefs>().m_store = std::move(store);
}

KeyValueStore& Prefs::Get() {
    // A store handed in through Use before this point is kept, so the default one is not opened.
    if (!m_store) {
        m_store = KeyValueStore::OpenDefault();
        if (!m_store) {
            Log::Error(
                "Key-value store could not be opened; settings are kept in memory for this run");
            m_store = KeyValueStore::OpenInMemory();
        }
    }
    return *m_store;
}

void Prefs::OnApplicationPause(bool paused) {
    if (paused && m_store)
        m_store->Save();
}

void Prefs::OnShutdown() {
    if (m_store)
        m_store->Save();
}

}  // namespace engine
