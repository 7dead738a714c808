#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void ClipPlayer::Created() {
    World::Current().System<AnimatorSystem>().Register(*this);
}

void ClipPlayer::Start() {
    m_started = true;
    if (m_playAutomatically)
        Play();
}

void ClipPlayer::Enabled() {
    // The first time Start does it, once the creator has added the clips.
    if (m_started && m_playAutomatically)
        Play();
}

int ClipPlayer::Index(std::string_view name) const {
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i].info.name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void ClipPlayer::AddClip(ClipInfo clip) {
    const int existing = Index(clip.name);
    if (existing >= 0) {
        m_clips[static_cast<std::size_t>(existing)] = Entry{std::move(clip)};
        return;
    }
    m_clips.push_back(Entry{std::move(clip)});
}

void ClipPlayer::AddClip(const AnimationClip& clip) {
    AddClip(
        ClipInfo{clip.name, clip.length, clip.loop ? ClipWrapMode::Loop : ClipWrapMode::Once, 1});
}

bool ClipPlayer::Play() {
    if (m_defaultClip.empty())
        return false;
    return Play(m_defaultClip);
}

bool ClipPlayer::Play(std::string_view name) {
    const int index = Index(name);
    if (index < 0)
        return false;
    for (Entry& e : m_clips) {
        e.playing = false;
        e.justStarted = false;
        e.time = Duration::zero();
    }
    Entry& e = m_clips[static_cast<std::size_t>(index)];
    e.playing = true;
    e.justStarted = true;
    return true;
}

bool ClipPlayer::IsPlaying() const {
    for (const Entry& e : m_clips) {
        if (e.playing)
            return true;
    }
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const int index = Index(name);
    return index >= 0 && m_clips[static_cast<std::size_t>(index)].playing;
}

void ClipPlayer::Stop() {
    for (Entry& e : m_clips) {
        e.playing = false;
        e.time = Duration::zero();
    }
}

void ClipPlayer::Stop(std::string_view name) {
    const int index = Index(name);
    if (index < 0)
        return;
    Entry& e = m_clips[static_cast<std::size_t>(index)];
    e.playing = false;
    e.time = Duration::zero();
}

std::vector<ClipInfo> ClipPlayer::Clips() const {
    std::vector<ClipInfo> clips;
    clips.reserve(m_clips.size());
    for (const Entry& e : m_clips)
        clips.push_back(e.info);
    return clips;
}

std::optional<ClipInfo> ClipPlayer::GetClip(std::string_view name) const {
    const int index = Index(name);
    if (index < 0)
        return std::nullopt;
    return m_clips[static_cast<std::size_t>(index)].info;
}

float ClipPlayer::Time(std::string_view name) const {
    const int index = Index(name);
    if (index < 0)
        return 0;
    return static_cast<float>(ToSeconds(m_clips[static_cast<std::size_t>(index)].time));
}

void ClipPlayer::Animate(Duration scaledDelta) {
    if (!IsEnabled() || !GameObject().ActiveInHierarchy())
        return;
    for (Entry& e : m_clips) {
        if (!e.playing)
            continue;
        if (e.justStarted) {
            e.justStarted = false;
        } else {
            const float speed = std::fabs(e.info.speed);
            e.time += std::chrono::duration_cast<Duration>(std::chrono::duration<double, std::nano>(
                static_cast<double>(scaledDelta.count()) * speed));
        }
        const Duration length = Seconds(e.info.length);
        if (e.time < length)
            continue;
        switch (e.info.wrapMode) {
            case ClipWrapMode::Once:
                e.playing = false;
                e.time = Duration::zero();
                break;
            case ClipWrapMode::ClampForever:
                e.time = length;
                break;
            case ClipWrapMode::Loop:
                if (length > Duration::zero())
                    e.time %= length;
                break;
        }
    }
}

}  // namespace engine
