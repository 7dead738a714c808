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
        if (!m_tweens[i]->IsActive() || m_tweens[i]->Parent())
            continue;  // nested tweens are moved by their sequence
        std::shared_ptr<detail::TweenCore> core = m_tweens[i];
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
    // Nested tweens stay while they are active (see the class comment); a
    // sequence ends its nested tweens when it ends, so they go together.
    std::erase_if(m_tweens, [](const auto& core) { return !core->IsActive(); });
    for (auto& core : m_added)
        m_tweens.push_back(std::move(core));
    m_added.clear();
}

bool TweenManager::AnyActiveAimsAt(const Object& object) const {
    for (auto* list : {&m_tweens, &m_added}) {
        for (const auto& core : *list) {
            if (core->IsActive() && core->MatchesTarget(object))
                return true;
        }
    }
    return false;
}

template <typename Matches, typename Action>
void TweenManager::ForEachActiveRoot(const Matches& matches, const Action& action) {
    const auto wanted = [&](const detail::TweenCore& core) {
        return core.IsActive() && !core.Parent() && matches(core);
    };
    std::size_t count = 0;
    for (auto* list : {&m_tweens, &m_added}) {
        for (const auto& core : *list)
            count += wanted(*core) ? 1 : 0;
    }
    if (count == 0)
        return;
    // Both lists are copied before any action runs, so a tween that an
    // action's callbacks start is never acted on, in any phase. Each tween is
    // checked again when its turn comes: an earlier action may have ended it.
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot;
    snapshot.reserve(count);
    for (auto* list : {&m_tweens, &m_added}) {
        for (const auto& core : *list) {
            if (wanted(*core))
                snapshot.push_back(core);
        }
    }
    for (const auto& core : snapshot) {
        if (wanted(*core))
            action(*core);
    }
}

void TweenManager::OnDestroying(Object& object) {
    // The cheap test first: a world's teardown destroys every object, and
    // scanning every tween for each of them made it quadratic.
    if (DiscardedWithWorld(object) || !AnyActiveAimsAt(object))
        return;
    // Any root may hold the nested tween aimed at the object.
    ForEachActiveRoot([](const detail::TweenCore&) { return true; },
                      [&](detail::TweenCore& core) {
                          if (core.MatchesTarget(object))
                              core.End(false);
                          else
                              core.KillNestedOf(object);
                      });
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    int killed = 0;
    ForEachActiveRoot([&](const detail::TweenCore& core) { return core.MatchesTarget(target); },
                      [&](detail::TweenCore& core) {
                          core.End(complete);
                          ++killed;
                      });
    return killed;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    int killed = 0;
    ForEachActiveRoot([&](const detail::TweenCore& core) { return core.id == id; },
                      [&](detail::TweenCore& core) {
                          core.End(complete);
                          ++killed;
                      });
    return killed;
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
