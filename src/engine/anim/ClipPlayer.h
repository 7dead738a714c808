#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipTracks.h"
#include "engine/anim/QueueMode.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"

namespace engine {

// The simple clip component: named clips played without states or
// transitions. A clip plays from Play until Stop, or, for a Once clip, until
// the animate phase where its time reaches its end. Time runs on scaled game
// time times the clip's speed (a negative speed plays it from its end
// backwards); the animate phase in which a clip starts counts no time.
// Several clips may play at once: queued with PlayNow, or during a
// cross-fade, when the weights of the clips fading out and in move linearly
// over the fade and a clip that reaches weight 0 stops.
//
// Each phase it calls the animation events the playing clips pass
// (AnimationEventDispatcher; events at the start when a clip starts) and
// writes their property tracks (ClipTracks; the clips fading in are blended
// over the others by weight).
//
// With PlayAutomatically set, the default clip starts when the component
// starts and again whenever it is re-enabled. Main thread only.
class ClipPlayer : public Component {
public:
    // Adds a clip or replaces the one of the same name (which stops).
    void AddClip(ClipInfo clip);
    // The clip with its events and tracks; Loop when it loops, else Once.
    void AddClip(const AnimationClip& clip);
    void SetDefaultClip(std::string name) { m_defaultClip = std::move(name); }
    const std::string& DefaultClip() const { return m_defaultClip; }
    bool PlayAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }

    // Plays the default clip; false when it is not set or unknown.
    bool Play();
    // Stops every other clip and plays this one from its start; false (and
    // nothing changes) when there is no such clip.
    bool Play(std::string_view name);
    // CompleteOthers: plays the clip once every clip playing now has ended
    // (at once when none plays); PlayNow: starts it now, the others going
    // on. False when there is no such clip.
    bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
    // Starts the clip (or keeps it playing) and moves its weight to 1 and
    // every other playing clip's to 0 over `fade` seconds; a fade of 0 is
    // Play. False when there is no such clip.
    bool CrossFade(std::string_view name, float fade = 0.3f);
    // The cross-fade starts once every clip playing now has at most `fade`
    // seconds left (a looping one never has). False when there is no such
    // clip.
    bool CrossFadeQueued(std::string_view name, float fade = 0.3f);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Stops and rewinds every clip / that clip; queued clips are dropped.
    void Stop();
    void Stop(std::string_view name);

    // Changes a clip's speed, also while it plays (from where it is).
    void SetSpeed(std::string_view name, float speed);
    // The blend weight of a playing clip (0..1); 0 when it is not playing.
    float Weight(std::string_view name) const;

    std::optional<ClipInfo> GetClip(std::string_view name) const;
    // Every clip, in the order added.
    std::vector<ClipInfo> Clips() const;
    int ClipCount() const { return static_cast<int>(m_clips.size()); }
    bool HasClip(std::string_view name) const { return Index(name) >= 0; }
    // Seconds into the clip; 0 when it is not playing.
    float Time(std::string_view name) const;

    // The animate phase's step (AnimatorSystem).
    void Animate(Duration scaledDelta);

protected:
    void Created() override;
    void Start() override;
    void Enabled() override;

private:
    struct Entry {
        AnimationClip clip;
        ClipInfo info;
        bool playing = false;
        bool justStarted = false;
        bool ending = false;  // a Once clip at its end, stopped after this phase
        double time = 0;      // clip time, seconds
        float weight = 1;
        float fadeTarget = 1;
        float fadeRate = 0;  // weight per second; 0 when not fading
        ClipTracks tracks;
    };
    struct Queued {
        std::size_t index;
        QueueMode mode;
        float fade;  // < 0: a plain queued play
    };

    int Index(std::string_view name) const;
    void Begin(Entry& e);
    void StopEntry(Entry& e);
    void StartFade(std::size_t index, float fade);
    // Starts the queued clips whose turn has come.
    void RunQueue();
    // Seconds until every playing clip has ended; infinite when one loops.
    double TimeLeft() const;
    // Advances one clip; false when an event handler removed the object.
    bool Advance(Entry& e, double dt);
    void SampleTracks();

    std::vector<Entry> m_clips;
    std::vector<Queued> m_queue;
    std::string m_defaultClip;
    bool m_playAutomatically = true;
    bool m_started = false;
    std::unordered_set<std::string> m_warned;
    uint64_t m_generation = 0;  // counts AddClip, which may move the entries
};

}  // namespace engine
