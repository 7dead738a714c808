/*
 * Stores each playback call as an entry, stamped with the frame by Record, and keeps loaded clip
 * texts in a separate list. Clear empties only the entries, so clip ids stay valid after it.
 */
#include "support/RecordingHaptics.h"

#include "engine/data/Json.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void RecordingHaptics::Record(Entry entry) {
    entry.frame = engine::World::HasCurrent() ? engine::Time::FrameCount() : 0;
    m_entries.push_back(entry);
}

void RecordingHaptics::PlayPreset(device::HapticKind kind) {
    Entry e;
    e.op = Op::Preset;
    e.kind = kind;
    Record(e);
}

void RecordingHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    Entry e;
    e.op = Op::Constant;
    e.amplitude = amplitude;
    e.frequency = frequency;
    e.duration = duration;
    Record(e);
}

device::ClipId RecordingHaptics::LoadClip(const std::string& jsonText) {
    // With exceptions turned off, malformed text gives a discarded value, which is refused like
    // JSON that is not an object.
    const engine::Json clip = engine::Json::parse(jsonText, nullptr, false);
    if (clip.is_discarded() || !clip.is_object())
        return 0;
    m_clips.push_back(jsonText);
    // Taken after the push, so the first clip is 1 and 0 can mean failure.
    return static_cast<device::ClipId>(m_clips.size());
}

void RecordingHaptics::PlayClip(device::ClipId id, bool loop) {
    Entry e;
    e.op = Op::Clip;
    e.clip = id;
    e.loop = loop;
    Record(e);
}

void RecordingHaptics::Stop() {
    Entry e;
    e.op = Op::Stop;
    Record(e);
}

std::string RecordingHaptics::ClipText(device::ClipId id) const {
    // Testing for zero and below first keeps a negative id from becoming a huge size_t.
    if (id <= 0 || static_cast<size_t>(id) > m_clips.size())
        return "";
    return m_clips[static_cast<size_t>(id) - 1];
}
