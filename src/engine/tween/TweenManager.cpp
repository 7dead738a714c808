#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {

// An object whose scene is already unloaded when it is announced is being
// discarded with its world (a normal destroy or scene unload announces it
// while its scene is still loaded).
bool DiscardedWithWorld(const Object& object) {
    const GameObject* go = dynamic_cast<const GameObject*>(&object);
    if (!go) {
        if (auto* c = dynamic_cast<const Component*>(&object))
            go = &c->GameObject();
    }
    if (!go)
        return false;
    const Scene* scene = go->Scene();
    return scene && !scene->IsLoaded();
}

}  // namespace

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    if (!core)
        return;
    if (m_running)
        m_added.push_back(std::move(core));
    else
        m_tweens.push_back(std::move(core));
}

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animate)
        return;
    const FrameTimes& times = World::Current().Times();
    const Duration realtime = times.realtimeSinceStartup;
    const Duration realDelta = m_realtimeSampled
                                   ? std::max(Duration::zero(), realtime - m_lastRealtime)
                                   : Duration::zero();
    m_lastRealtime = realtime;
    m_realtimeSampled = true;

    m_running = true;
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> core = m_tweens[i];
        if (!core->IsActive() || core->Parent())
            continue;
        switch (core->timeSource) {
            case TimeSource::Scaled:
                core->Advance(times.deltaTime);
                break;
            case TimeSource::Unscaled:
                core->Advance(times.unscaledDeltaTime);
                break;
            case TimeSource::Realtime:
                core->Advance(realDelta);
                break;
        }
    }
    m_running = false;
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(m_tweens, [](const auto& core) { return !core->IsActive() || core->Parent(); });
    for (auto& core : m_added)
        m_tweens.push_back(std::move(core));
    m_added.clear();
}

void TweenManager::OnDestroying(Object& object) {
    if (m_tweens.empty() && m_added.empty())
        return;
    if (DiscardedWithWorld(object))
        return;
    ForEachActiveRoot([&](detail::TweenCore& core) {
        if (core.MatchesTarget(object))
            core.End(false);
        else
            core.KillNestedOf(object);
    });
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    int killed = 0;
    ForEachActiveRoot([&](detail::TweenCore& core) {
        if (core.MatchesTarget(target)) {
            core.End(complete);
            ++killed;
        }
    });
    return killed;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    int killed = 0;
    ForEachActiveRoot([&](detail::TweenCore& core) {
        if (core.id == id) {
            core.End(complete);
            ++killed;
        }
    });
    return killed;
}

void TweenManager::ForEachActiveRoot(const std::function<void(detail::TweenCore&)>& action) {
    // Snapshots: OnKill callbacks may start or kill tweens. Activity is
    // checked per tween, since an earlier action may have ended a later one.
    for (auto* list : {&m_tweens, &m_added}) {
        const std::vector<std::shared_ptr<detail::TweenCore>> snapshot = *list;
        for (const auto& core : snapshot) {
            if (core->IsActive() && !core->Parent())
                action(*core);
        }
    }
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (auto* list : {&m_tweens, &m_added}) {
        for (const auto& core : *list) {
            if (core->IsActive() && !core->Parent())
                ++n;
        }
    }
    return n;
}

}  // namespace engine
