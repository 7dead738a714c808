/*
 * Keeps one table of haptic presets and their names, read both by the name lookup and by the
 * registration with engine::Types, so the two use the same spelling.
 */
#include "platform/audio/HapticPresetKind.h"

#include <array>
#include <utility>

#include "engine/data/Types.h"

namespace {

using Named = std::pair<std::string_view, HapticPresetKind>;

// The registration at the end lists the entries by index, 0 to 9. A new preset therefore needs a
// new row, a larger array size and a further index there; without the index it would have a name
// but stay unregistered.
constexpr std::array<Named, 10> kNames{{{"None", HapticPresetKind::None},
                                        {"Selection", HapticPresetKind::Selection},
                                        {"Success", HapticPresetKind::Success},
                                        {"Warning", HapticPresetKind::Warning},
                                        {"Failure", HapticPresetKind::Failure},
                                        {"LightImpact", HapticPresetKind::LightImpact},
                                        {"MediumImpact", HapticPresetKind::MediumImpact},
                                        {"HeavyImpact", HapticPresetKind::HeavyImpact},
                                        {"RigidImpact", HapticPresetKind::RigidImpact},
                                        {"SoftImpact", HapticPresetKind::SoftImpact}}};

}  // namespace

// Searches the table in order and yields an empty view for a value that is not in it. The views
// point at string literals, so they stay valid for the whole run.
std::string_view HapticPresetKindName(HapticPresetKind kind) {
    for (const auto& [name, value] : kNames)
        if (value == kind)
            return name;
    return {};
}

void RegisterHapticPresetKind(engine::Types& types) {
    types.Enum<HapticPresetKind>("HapticPresetKind",
                                 {kNames[0], kNames[1], kNames[2], kNames[3], kNames[4], kNames[5],
                                  kNames[6], kNames[7], kNames[8], kNames[9]});
}
