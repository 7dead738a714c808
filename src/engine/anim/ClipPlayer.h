#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"

namespace engine {

// The simple clip component: named clips played one at a time, without
// states or transitions. Headless it keeps their timing: a clip plays from
// Play until Stop, or, for a Once clip, until the animate phase where its
// time reaches its length. Time runs on scaled game time times the clip's
// speed; the animate phase in which a clip starts counts no time.
//
// With PlayAutomatically set, the default clip starts when the component
// starts and again whenever it is re-enabled. Main thread only.
class ClipPlayer : public Component {
public:
    // Adds a clip or replaces the one of the same name (which stops).
    void AddClip(ClipInfo clip);
    // The clip's name and length; Loop when it loops, else Once.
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
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Stops and rewinds every clip / that clip.
    void Stop();
    void Stop(std::string_view name);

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
        ClipInfo info;
        bool playing = false;
        bool justStarted = false;
        Duration time{0};
    };

    int Index(std::string_view name) const;

    std::vector<Entry> m_clips;
    std::string m_defaultClip;
    bool m_playAutomatically = true;
    bool m_started = false;
};

}  // namespace engine
