/*
 * Plays named clips by keeping a clock, a weight and a fade for each entry. Created registers the
 * component with the AnimatorSystem for the animate phase; the play, queue and fade calls only
 * change entries or the queue. Animate then moves the weights, runs events and clocks through
 * Advance, writes the tracks, stops the Once clips that ended and lets RunQueue start what is
 * waiting. Event handlers run in the middle of this and may add clips or remove the object, so
 * m_generation and Advance's result say when references into m_clips can no longer be used.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationEventDispatcher.h"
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
    AnimationClip data;
    data.name = clip.name;
    data.length = clip.length;
    data.loop = clip.wrapMode == ClipWrapMode::Loop;
    // Looked up before clip is moved from below, since its name is needed here.
    const int existing = Index(clip.name);
    Entry entry;
    entry.clip = std::move(data);
    entry.info = std::move(clip);
    ++m_generation;
    // Both copies of the length are reset together, as the clock uses info and the events and
    // tracks use clip. A length of NaN or -2 becomes 0, and such a clip ends the first time its
    // clock is advanced.
    if (!std::isfinite(entry.info.length) || entry.info.length < 0)
        entry.info.length = entry.clip.length = 0;
    if (!std::isfinite(entry.info.speed))
        entry.info.speed = 1;
    // Bindings point into the entries, which may move now.
    for (Entry& e : m_clips)
        e.tracks.Clear();
    if (existing >= 0) {
        // A replaced clip keeps its index, so queue entries for other clips stay valid; only those
        // waiting for this one are dropped. The fresh entry is not playing, which is how the
        // replacement stops the clip.
        std::erase_if(m_queue, [&](const Queued& q) { return q.index == std::size_t(existing); });
        m_clips[static_cast<std::size_t>(existing)] = std::move(entry);
        return;
    }
    m_clips.push_back(std::move(entry));
}

void ClipPlayer::AddClip(const AnimationClip& clip) {
    const int before = Index(clip.name);
    AddClip(
        ClipInfo{clip.name, clip.length, clip.loop ? ClipWrapMode::Loop : ClipWrapMode::Once, 1});
    // Found again by index because the call above may have moved the entries. Events and tracks go
    // in afterwards, since ClipInfo does not carry them.
    Entry& e = m_clips[static_cast<std::size_t>(before >= 0 ? before : Index(clip.name))];
    e.clip.events = clip.events;
    // Stable, so events with equal times keep the order in which they were given.
    std::stable_sort(
        e.clip.events.begin(), e.clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    e.clip.tracks = clip.tracks;
}

void ClipPlayer::Begin(Entry& e) {
    e.playing = true;
    e.ending = false;
    e.justStarted = true;
    // A clip with negative speed starts at its end: length 2 and speed -1 begin at 2 and run down
    // to 0.
    e.time = e.info.speed < 0 ? e.info.length : 0;
    e.weight = 1;
    e.fadeTarget = 1;
    e.fadeRate = 0;
}

// Also rewinds, so Time reads 0 for a stopped clip. The queue is left alone; callers that want it
// emptied do so themselves.
void ClipPlayer::StopEntry(Entry& e) {
    e.playing = false;
    e.ending = false;
    e.justStarted = false;
    e.time = 0;
    e.weight = 1;
    e.fadeRate = 0;
}

bool ClipPlayer::Play() {
    if (m_defaultClip.empty())
        return false;
    return Play(m_defaultClip);
}

bool ClipPlayer::Play(std::string_view name) {
    const int index = Index(name);
    // Checked before anything is stopped, so an unknown name leaves the playing clips and the
    // queue as they were.
    if (index < 0)
        return false;
    for (Entry& e : m_clips)
        StopEntry(e);
    m_queue.clear();
    Begin(m_clips[static_cast<std::size_t>(index)]);
    return true;
}

bool ClipPlayer::PlayQueued(std::string_view name, QueueMode mode) {
    const int index = Index(name);
    if (index < 0)
        return false;
    if (mode == QueueMode::PlayNow || !IsPlaying()) {
        // Begin also restarts the clip if it is already playing; the other entries and the queue
        // are not touched.
        Begin(m_clips[static_cast<std::size_t>(index)]);
        return true;
    }
    m_queue.push_back({static_cast<std::size_t>(index), mode, -1});
    return true;
}

void ClipPlayer::StartFade(std::size_t index, float fade) {
    Entry& target = m_clips[index];
    // A clip that already plays keeps its time and weight and fades from there; only a newly
    // started one enters at weight 0.
    if (!target.playing) {
        Begin(target);
        target.weight = 0;
    }
    // Weight per second: a fade of 0.5 s gives 2, so a phase of 0.1 s moves a weight by 0.2.
    const float rate = 1 / fade;
    target.fadeTarget = 1;
    target.fadeRate = rate;
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        Entry& e = m_clips[i];
        if (i == index || !e.playing)
            continue;
        e.fadeTarget = 0;
        e.fadeRate = rate;
    }
}

bool ClipPlayer::CrossFade(std::string_view name, float fade) {
    const int index = Index(name);
    if (index < 0)
        return false;
    // Written as a negation so that NaN is caught too; it keeps 1 / fade in StartFade finite for
    // ordinary fades.
    if (!(fade > 0) || !std::isfinite(fade))
        return Play(name);
    m_queue.clear();
    StartFade(static_cast<std::size_t>(index), fade);
    return true;
}

bool ClipPlayer::CrossFadeQueued(std::string_view name, float fade) {
    const int index = Index(name);
    if (index < 0)
        return false;
    if (!(fade > 0) || !std::isfinite(fade))
        return PlayQueued(name);
    if (!IsPlaying()) {
        StartFade(static_cast<std::size_t>(index), fade);
        return true;
    }
    m_queue.push_back({static_cast<std::size_t>(index), QueueMode::CompleteOthers, fade});
    return true;
}

double ClipPlayer::TimeLeft() const {
    double left = 0;
    for (const Entry& e : m_clips) {
        // Clips already fading out do not hold up a queued fade.
        if (!e.playing || e.fadeTarget == 0)
            continue;
        if (e.info.wrapMode != ClipWrapMode::Once || e.info.speed == 0)
            return std::numeric_limits<double>::infinity();
        // Clip time divided by speed gives game time: length 2, time 0.5 and speed 1.5 leave 1
        // second. The longest of the clips counts.
        const double toEnd = e.info.speed < 0 ? e.time : e.info.length - e.time;
        left = std::max(left, toEnd / std::fabs(e.info.speed));
    }
    return left;
}

void ClipPlayer::RunQueue() {
    while (!m_queue.empty()) {
        // Copied, because the entry is erased before its clip starts. A start event that clears or
        // extends the queue then works on one without it.
        const Queued next = m_queue.front();
        if (next.fade < 0) {
            if (IsPlaying())
                return;
            m_queue.erase(m_queue.begin());
            Begin(m_clips[next.index]);
        } else {
            if (TimeLeft() > next.fade)
                return;
            m_queue.erase(m_queue.begin());
            StartFade(next.index, next.fade);
        }
        // It starts at the end of this phase: its start events run now and
        // its time counts from the next phase on.
        if (m_clips[next.index].justStarted && !Advance(m_clips[next.index], 0))
            return;
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(m_clips.begin(), m_clips.end(), [](const Entry& e) { return e.playing; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const int index = Index(name);
    return index >= 0 && m_clips[static_cast<std::size_t>(index)].playing;
}

void ClipPlayer::Stop() {
    for (Entry& e : m_clips)
        StopEntry(e);
    m_queue.clear();
}

void ClipPlayer::Stop(std::string_view name) {
    const int index = Index(name);
    if (index < 0)
        return;
    StopEntry(m_clips[static_cast<std::size_t>(index)]);
    std::erase_if(m_queue, [&](const Queued& q) { return q.index == std::size_t(index); });
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    const int index = Index(name);
    // Time is not moved: a clip at 0.5 s set to speed -1 runs back to 0 from there.
    if (index >= 0 && std::isfinite(speed))
        m_clips[static_cast<std::size_t>(index)].info.speed = speed;
}

float ClipPlayer::Weight(std::string_view name) const {
    const int index = Index(name);
    if (index < 0 || !m_clips[static_cast<std::size_t>(index)].playing)
        return 0;
    return m_clips[static_cast<std::size_t>(index)].weight;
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
    return static_cast<float>(m_clips[static_cast<std::size_t>(index)].time);
}

bool ClipPlayer::Advance(Entry& e, double dt) {
    const double length = e.info.length;
    // Read once, so a speed set by an event handler takes effect from the next phase.
    const float speed = e.info.speed;
    // A handler that adds a clip may move the entries: e is then stale.
    const uint64_t generation = m_generation;
    // The starting step passes only the events at the start time and ignores dt. The result is
    // tested before m_generation, which must not be read once the object is gone.
    if (e.justStarted) {
        e.justStarted = false;
        return AnimationEventDispatcher::Pass(GameObject(), this, e.clip, e.time, e.time, true,
                                              m_warned) &&
               generation == m_generation;
    }
    const double before = e.time;
    const double after = before + dt * speed;
    // The pass is over unwrapped time; the events of every loop run.
    if (!AnimationEventDispatcher::Pass(GameObject(), this, e.clip, before, after, false,
                                        m_warned) ||
        generation != m_generation)
        return false;
    // Stopping has already rewound the clip to 0; storing the new time would undo that.
    if (!e.playing)
        return true;  // a handler stopped it
    e.time = after;
    const bool ended = speed >= 0 ? e.time >= length : e.time <= 0;
    if (!ended)
        return true;
    switch (e.info.wrapMode) {
        case ClipWrapMode::Once:
            // Its tracks still show the end in this phase; then it stops.
            e.time = speed >= 0 ? length : 0;
            // Playing stays true until Animate has sampled the tracks, otherwise the last frame
            // would not be written.
            e.ending = true;
            break;
        case ClipWrapMode::ClampForever:
            e.time = speed >= 0 ? length : 0;
            break;
        case ClipWrapMode::Loop:
            if (length > 0) {
                // The overshoot is kept: with length 1, a time of 1.2 becomes 0.2. Backwards, -0.2
                // stays -0.2 after fmod and becomes 0.8 by adding the length.
                e.time = std::fmod(e.time, length);
                if (e.time < 0)
                    e.time += length;
            } else {
                e.time = 0;
            }
            break;
    }
    return true;
}

void ClipPlayer::SampleTracks() {
    // The clips fading out (or holding) first, then those fading in over
    // them by their weight.
    for (int pass = 0; pass < 2; ++pass) {
        for (Entry& e : m_clips) {
            const bool fadingIn = e.fadeRate > 0 && e.fadeTarget == 1;
            if (!e.playing || e.clip.tracks.empty() || fadingIn != (pass == 1))
                continue;
            e.tracks.Bind(GameObject(), e.clip, m_warned);
            // The first pass writes in full and the second blends over it: 10 from the clip fading
            // out and 20 from one at weight 0.25 give 12.5.
            e.tracks.Apply(static_cast<float>(e.time), pass == 1 ? e.weight : 1.0f);
        }
    }
}

void ClipPlayer::Animate(Duration scaledDelta) {
    if (!IsEnabled() || !GameObject().ActiveInHierarchy())
        return;
    // A negative delta counts as no time, so clips do not run against their speed.
    const double dt = std::max(0.0, ToSeconds(scaledDelta));
    // By index, re-checked: a handler may add clips or stop them.
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (!m_clips[i].playing)
            continue;
        Entry& e = m_clips[i];
        if (e.fadeRate > 0) {
            const float step = static_cast<float>(dt) * e.fadeRate;
            e.weight = e.fadeTarget > e.weight ? std::min(1.0f, e.weight + step)
                                               : std::max(0.0f, e.weight - step);
            // The equality holds because min and max land exactly on 1 or 0: weight 0.1 less a
            // step of 0.2 gives 0, not -0.1.
            if (e.weight == e.fadeTarget) {
                e.fadeRate = 0;
                if (e.weight == 0) {
                    // Stopped before Advance, so a clip that has faded out runs no events and
                    // writes no tracks in this phase.
                    StopEntry(e);
                    continue;
                }
            }
        }
        if (!Advance(e, dt))
            return;  // the object went, or its clips changed: the next phase goes on
    }
    SampleTracks();
    // Ended clips stop after sampling and before RunQueue, so a clip waiting for them can start in
    // this same phase.
    for (Entry& e : m_clips) {
        if (e.ending)
            StopEntry(e);
    }
    RunQueue();
}

}  // namespace engine
