/*
 * Turns a clip's tracks into bindings once, then samples and writes them whenever Apply is called.
 * Bind resolves names, paths and components and drops the tracks it cannot use, so Sample and
 * Write can rely on sorted, finite keys and on a target of the right kind. Write reads the
 * target's present value, blends towards the sample and sets it only on a real difference. The
 * bindings keep their own copy of the keys, while the clip's address serves to recognise a clip
 * that is already bound.
 */
#include "engine/anim/ClipTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Full weight returns the target itself, free of rounding. Otherwise it goes part of the way: from
// 10 to 20 at weight 0.25 gives 12.5.
float Blend(float now, float target, float weight) {
    return weight >= 1 ? target : now + (target - now) * weight;
}

// The tolerance grows with b once its size passes 1: 0.000001 around 0.5, but 0.001 around 1000,
// where floats are coarser.
bool Differs(float a, float b) {
    return std::fabs(a - b) > 1e-6f * std::max(1.0f, std::fabs(b));
}

}  // namespace

// Bind compares addresses only, so this must be called before the clip's storage is moved or
// refilled, as ClipPlayer::AddClip does. Otherwise the old bindings would go on being used.
void ClipTracks::Clear() {
    m_clip = nullptr;
    m_bindings.clear();
}

void ClipTracks::Bind(GameObject& owner, const AnimationClip& clip,
                      std::unordered_set<std::string>& warned) {
    if (m_clip == &clip)
        return;
    Clear();
    m_clip = &clip;
    const auto warn = [&](const AnimationTrack& track, const std::string& why) {
        // The key joins clip, path and property, and insert reports true only the first time. The
        // set belongs to the caller, so binding again after Clear does not repeat the warning.
        if (warned.insert(clip.name + "\n" + track.path + "\n" + track.property).second)
            Log::Warn("Clip '" + clip.name + "' on '" + owner.Path() + "': track '" + track.path +
                      "' " + track.property + ": " + why + "; not animated");
    };
    static const std::pair<const char*, Property> kNames[] = {
        {"localPosition", Property::LocalPosition},
        {"localScale", Property::LocalScale},
        {"rotationZ", Property::RotationZ},
        {"anchoredPosition", Property::AnchoredPosition},
        {"sizeDelta", Property::SizeDelta},
        {"colorAlpha", Property::ColorAlpha},
        {"canvasGroupAlpha", Property::CanvasGroupAlpha},
        {"active", Property::Active},
    };
    for (const AnimationTrack& track : clip.tracks) {
        Binding b;
        // Names must match exactly, including case.
        const auto* name = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](const auto& n) { return track.property == n.first; });
        if (name == std::end(kNames)) {
            warn(track, "unknown property");
            continue;
        }
        b.property = name->second;
        Transform* target =
            track.path.empty() ? &owner.Transform() : owner.Transform().FindByPath(track.path);
        if (!target) {
            warn(track, "no object at that path");
            continue;
        }
        b.transform = Ref<Transform>(target);
        // Checked here so that Write can use a static_cast to RectTransform.
        if (b.property == Property::AnchoredPosition || b.property == Property::SizeDelta) {
            if (!dynamic_cast<RectTransform*>(target)) {
                warn(track, "the object has no RectTransform");
                continue;
            }
        } else if (b.property == Property::ColorAlpha) {
            b.graphic = Ref<Graphic>(target->GameObject().GetComponent<Graphic>());
            if (!b.graphic) {
                warn(track, "the object has no graphic");
                continue;
            }
        } else if (b.property == Property::CanvasGroupAlpha) {
            b.group = Ref<CanvasGroup>(target->GameObject().GetComponent<CanvasGroup>());
            if (!b.group) {
                warn(track, "the object has no canvas group");
                continue;
            }
        }
        // A copy, so the filtering and sorting below leave the clip's own track unchanged.
        b.keys = track.keys;
        // Keys whose time or values are not finite cannot be sampled.
        std::erase_if(b.keys, [](const AnimationTrack::Key& k) {
            return !std::isfinite(k.time) || k.value.empty() ||
                   std::any_of(k.value.begin(), k.value.end(),
                               [](float v) { return !std::isfinite(v); });
        });
        // Keys with equal times keep their order, which allows a jump: with values 0 and then 5
        // both at time 1, the value runs towards 0 before 1 and is 5 from 1 on.
        std::stable_sort(b.keys.begin(), b.keys.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
        if (b.keys.empty()) {
            warn(track, "no usable keys");
            continue;
        }
        // The narrowest key decides, up to 3: keys with 3 and 2 values give a width of 2, and z is
        // left alone. It is at least 1, since keys without values were removed.
        b.width = 3;
        for (const auto& k : b.keys)
            b.width = std::min(b.width, k.value.size());
        m_bindings.push_back(std::move(b));
    }
}

bool ClipTracks::Sample(const Binding& binding, float time, float out[3]) {
    const auto& keys = binding.keys;
    if (keys.empty())
        return false;
    // Finds the first key later than time, so a time exactly on a key uses that key as the left
    // one.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationTrack::Key& k) { return t < k.time; });
    // Before the first key or after the last, both pointers meet on that key and its value is
    // held.
    const AnimationTrack::Key* k0 = next == keys.begin() ? &*next : &*(next - 1);
    const AnimationTrack::Key* k1 = next == keys.end() ? k0 : &*next;
    float s = 0;
    // Keys of 10 at time 0 and 30 at time 2, read at 0.5, give s = 0.25 and the value 15. Active
    // keeps s at 0, so the flag holds the earlier key until the next is reached.
    if (binding.property != Property::Active && k1 != k0 && k1->time > k0->time)
        s = (time - k0->time) / (k1->time - k0->time);
    for (std::size_t i = 0; i < binding.width; ++i)
        out[i] = k0->value[i] + (k1->value[i] - k0->value[i]) * s;
    return true;
}

void ClipTracks::Write(const Binding& b, const float v[3], float weight) {
    Transform* t = b.transform.Get();
    if (!t)
        return;
    const std::size_t n = b.width;
    switch (b.property) {
        case Property::LocalPosition:
        case Property::LocalScale: {
            const bool position = b.property == Property::LocalPosition;
            Vector3 now = position ? t->LocalPosition() : t->LocalScale();
            // Starts from the present value, so components beyond the track's width are written
            // back unchanged.
            Vector3 target = now;
            float* parts[3] = {&target.x, &target.y, &target.z};
            for (std::size_t i = 0; i < n; ++i)
                *parts[i] = Blend(*parts[i], v[i], weight);
            if (!Differs(target.x, now.x) && !Differs(target.y, now.y) && !Differs(target.z, now.z))
                return;
            if (position)
                t->SetLocalPosition(target);
            else
                t->SetLocalScale(target);
            return;
        }
        case Property::RotationZ: {
            Vector3 euler = t->LocalRotation().EulerAngles();
            float z = euler.z;
            // The nearest turn, so that a blend does not spin the long way.
            const float wanted = v[0] - 360 * std::round((v[0] - z) / 360);
            z = Blend(z, wanted, weight);
            if (!Differs(z, euler.z))
                return;
            euler.z = z;
            t->SetLocalRotation(Quaternion::Euler(euler));
            return;
        }
        case Property::AnchoredPosition:
        case Property::SizeDelta: {
            auto* rect = static_cast<RectTransform*>(t);
            const bool anchored = b.property == Property::AnchoredPosition;
            const Vector2 now = anchored ? rect->AnchoredPosition() : rect->SizeDelta();
            Vector2 target = now;
            target.x = Blend(now.x, v[0], weight);
            // A track with one value drives x only and leaves y to whatever else sets it.
            if (n > 1)
                target.y = Blend(now.y, v[1], weight);
            if (!Differs(target.x, now.x) && !Differs(target.y, now.y))
                return;
            if (anchored)
                rect->SetAnchoredPosition(target);
            else
                rect->SetSizeDelta(target);
            return;
        }
        case Property::ColorAlpha: {
            Graphic* g = b.graphic.Get();
            if (!g)
                return;
            Color c = g->Color();
            const float a = Blend(c.a, v[0], weight);
            if (!Differs(a, c.a))
                return;
            c.a = a;
            g->SetColor(c);
            return;
        }
        case Property::CanvasGroupAlpha: {
            CanvasGroup* group = b.group.Get();
            if (!group)
                return;
            const float a = Blend(group->Alpha(), v[0], weight);
            if (Differs(a, group->Alpha()))
                group->SetAlpha(a);
            return;
        }
        case Property::Active: {
            // A step: the heavier side of a cross-fade decides.
            if (weight < 0.5f)
                return;
            // Reached from weight 0.5 upwards; clips that are not fading in are applied at weight
            // 1 and so set the flag at once.
            const bool active = v[0] != 0;
            if (t->GameObject().ActiveSelf() != active)
                t->GameObject().SetActive(active);
            return;
        }
    }
}

// The buffer is not cleared between bindings: Write reads only the first width values, which
// Sample has just filled. Bindings run in track order, so at full weight the later of two tracks
// on one property wins.
void ClipTracks::Apply(float time, float weight) const {
    float value[3] = {0, 0, 0};
    for (const Binding& b : m_bindings) {
        if (Sample(b, time, value))
            Write(b, value, weight);
    }
}

}  // namespace engine
