/*
 * Keeps one append-only event list and derives the answers from it. Play writes a full event; the
 * other calls go through Record, which copies the voice's latest event and changes what is new.
 * IsPlaying replays a voice's events against the world's unscaled time, and the matchers look only
 * at the Play events. After Clear, voices started earlier are unknown and count as not playing.
 */
#include "support/RecordingAudio.h"

#include <algorithm>

#include "engine/core/World.h"

namespace {

int64_t Frame() {
    return engine::World::HasCurrent() ? engine::World::Current().Times().frameCount : 0;
}

// Without a world the time is zero, so a recorded non-looping clip never runs out.
engine::Duration UnscaledNow() {
    return engine::World::HasCurrent() ? engine::World::Current().Times().unscaledTime
                                       : engine::Duration::zero();
}

std::string Join(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", \"" : "\"") + items[i] + "\"";
    return text + "]";
}

// Checks that the wanted clips form a subsequence of the played ones. `single` changes only the
// description, which then reads the first clip, so the list must not be empty in that case.
class PlayedInOrderMatcher : public ::testing::MatcherInterface<const RecordingAudio&> {
public:
    PlayedInOrderMatcher(std::vector<std::string> clips, bool single)
        : m_clips(std::move(clips)), m_single(single) {}

    bool MatchAndExplain(const RecordingAudio& audio,
                         ::testing::MatchResultListener* listener) const override {
        const std::vector<std::string> played = audio.PlayedClips();
        *listener << "played " << Join(played);
        std::size_t next = 0;
        for (const std::string& clip : played) {
            // Taking the earliest match is enough: for A, C against A, B, A, C, next goes to 1 at
            // the first A and to 2 at C. A clip listed twice needs two plays, and an empty list
            // matches anything.
            if (next < m_clips.size() && clip == m_clips[next])
                ++next;
        }
        return next == m_clips.size();
    }
    void DescribeTo(std::ostream* os) const override {
        if (m_single)
            *os << "played \"" << m_clips.front() << "\"";
        else
            *os << "played " << Join(m_clips) << " in this order";
    }
    void DescribeNegationTo(std::ostream* os) const override {
        *os << "did not ";
        DescribeTo(os);
    }

private:
    std::vector<std::string> m_clips;
    bool m_single;
};

}  // namespace

void RecordingAudio::Play(const engine::AudioPlayRequest& request) {
    Event e;
    e.frame = Frame();
    e.unscaledAt = UnscaledNow();
    e.unscaledTime = engine::ToSeconds(e.unscaledAt);
    e.sourceId = request.sourceId;
    e.object = request.objectPath;
    // A request without a clip gets an empty name and zero length, so it counts as playing only
    // when it loops.
    e.clip = request.clip ? request.clip->Name() : std::string();
    e.clipLength = request.clip ? request.clip->Length() : engine::Duration::zero();
    e.op = Op::Play;
    e.loop = request.loop;
    e.mute = request.mute;
    e.volume = request.volume;
    m_events.push_back(std::move(e));
}

void RecordingAudio::Record(int64_t sourceId, Op op) {
    Event e;
    // The voice's last state carries over: object, clip, loop, mute, volume.
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (it->sourceId == sourceId) {
            e = *it;
            break;
        }
    }
    // The copied event still has its old time and op, so these must be set after the copy.
    e.frame = Frame();
    e.unscaledAt = UnscaledNow();
    e.unscaledTime = engine::ToSeconds(e.unscaledAt);
    e.sourceId = sourceId;
    e.op = op;
    m_events.push_back(std::move(e));
}

void RecordingAudio::Stop(int64_t sourceId) {
    Record(sourceId, Op::Stop);
}

void RecordingAudio::Pause(int64_t sourceId) {
    Record(sourceId, Op::Pause);
}

void RecordingAudio::UnPause(int64_t sourceId) {
    Record(sourceId, Op::UnPause);
}

void RecordingAudio::SetMute(int64_t sourceId, bool mute) {
    Record(sourceId, Op::Mute);
    // Record has just appended this event with the previous mute state; the new value replaces it
    // there, and later events inherit it.
    m_events.back().mute = mute;
}

void RecordingAudio::SetVolume(int64_t sourceId, float volume) {
    Record(sourceId, Op::Volume);
    m_events.back().volume = volume;
}

std::vector<std::string> RecordingAudio::PlayedClips() const {
    std::vector<std::string> clips;
    for (const Event& e : m_events) {
        if (e.op == Op::Play)
            clips.push_back(e.clip);
    }
    return clips;
}

// Replays the voice's events in order to find its state and a start time shifted by its pauses. A
// 4 s clip played at 10 s, paused at 11 s and resumed at 16 s gets its start moved to 15 s, so it
// ends at 19 s.
bool RecordingAudio::IsPlaying(int64_t sourceId) const {
    bool playing = false, paused = false, loop = false;
    engine::Duration length{0}, startedAt{0}, pausedAt{0};
    for (const Event& e : m_events) {
        if (e.sourceId != sourceId)
            continue;
        const engine::Duration at = e.unscaledAt;
        switch (e.op) {
            case Op::Play:
                // A new Play restarts the voice, dropping an earlier pause and start time.
                playing = true;
                paused = false;
                loop = e.loop;
                length = e.clipLength;
                startedAt = at;
                break;
            case Op::Stop:
                playing = false;
                break;
            case Op::Pause:
                // A second Pause is ignored, so pausedAt keeps the moment the sound first halted.
                if (playing && !paused) {
                    paused = true;
                    pausedAt = at;
                }
                break;
            case Op::UnPause:
                if (playing && paused) {
                    paused = false;
                    // Moving the start by the paused span leaves that span out of the elapsed
                    // time.
                    startedAt += at - pausedAt;
                }
                break;
            case Op::Mute:
            case Op::Volume:
                break;
        }
    }
    if (!playing || paused)
        return false;
    // The comparison is strict: once exactly the clip's length has passed, the voice has ended.
    return loop || UnscaledNow() - startedAt < length;
}

bool RecordingAudio::IsPlaying(std::string_view clip) const {
    // Each voice that ever played the clip is gathered once, then tested below.
    std::vector<int64_t> sources;
    for (const Event& e : m_events) {
        if (e.op == Op::Play && e.clip == clip &&
            std::find(sources.begin(), sources.end(), e.sourceId) == sources.end())
            sources.push_back(e.sourceId);
    }
    for (int64_t id : sources) {
        // The voice must still be on this clip (its last Play was of it).
        const Event* last = nullptr;
        for (const Event& e : m_events) {
            if (e.sourceId == id && e.op == Op::Play)
                last = &e;
        }
        // A voice that went from clip A to clip B is playing, but no longer counts for A.
        if (last && last->clip == clip && IsPlaying(id))
            return true;
    }
    return false;
}

::testing::Matcher<const RecordingAudio&> Played(std::string clip) {
    // The gmock matcher takes ownership of the object made here.
    return ::testing::MakeMatcher(new PlayedInOrderMatcher({std::move(clip)}, true));
}

::testing::Matcher<const RecordingAudio&> PlayedInOrder(std::vector<std::string> clips) {
    return ::testing::MakeMatcher(new PlayedInOrderMatcher(std::move(clips), false));
}
