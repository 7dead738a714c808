/*
 * Looks up material properties by name in one map per type, and lists those the renderer does not
 * use.
 */
#include "engine/ui/Material.h"

namespace engine {

// Uses find because operator[] would insert missing names, which a const lookup cannot do.
float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? fallback : it->second;
}

engine::Color Material::GetColor(const std::string& name, engine::Color fallback) const {
    auto it = m_colors.find(name);
    return it == m_colors.end() ? fallback : it->second;
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second;
}

// Names come out as floats, then colours, then textures, sorted within each group by the maps.
// Each type has its own list of honoured names, so a float called "_Color" is reported; textures
// have none and are all listed.
std::string Material::IgnoredProperties() const {
    std::string names;
    auto add = [&](const std::string& name) {
        if (!names.empty())
            names += ", ";
        names += name;
    };
    for (const auto& [name, value] : m_floats) {
        if (name != "_Grayscale" && name != "_Cutoff" && name != "_OutlineWidth" &&
            name != "_UnderlayOffsetX" && name != "_UnderlayOffsetY")
            add(name);
    }
    for (const auto& [name, value] : m_colors) {
        if (name != "_Color" && name != "_OutlineColor" && name != "_UnderlayColor")
            add(name);
    }
    for (const auto& [name, value] : m_textures)
        add(name);
    return names;
}

}  // namespace engine
