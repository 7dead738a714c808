#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Texture;

// How a graphic is drawn beyond its colour: a shader name and properties by
// name (floats, colours, textures), as art assigns them. The renderer has
// no shaders; it honours "_Color" (a tint on top of the graphic's colour),
// "_Grayscale" (above 0.5 draws the texture in grey) and "_Cutoff" (texels
// with less alpha are not drawn), and on texts "_OutlineColor" with
// "_OutlineWidth" (UI units) and "_UnderlayColor" with "_UnderlayOffsetX"
// and "_UnderlayOffsetY" (a shadow). Other properties are kept for whoever
// reads them, and a graphic drawn with them says once in a Debug line that
// they are ignored.
class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : m_shader(std::move(shader)) {}

    const std::string& Shader() const { return m_shader; }
    void SetShader(std::string shader) { m_shader = std::move(shader); }

    bool HasFloat(const std::string& name) const { return m_floats.count(name) > 0; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    bool HasColor(const std::string& name) const { return m_colors.count(name) > 0; }
    engine::Color GetColor(const std::string& name, engine::Color fallback = {}) const;
    void SetColor(const std::string& name, engine::Color value) { m_colors[name] = value; }
    std::shared_ptr<const Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
        m_textures[name] = std::move(texture);
    }

    // The names of properties the renderer does not draw, comma separated.
    std::string IgnoredProperties() const;

    // Rises with every change, so that drawers can cache what they made.
    uint64_t Version() const { return m_version; }
    void Touch() { ++m_version; }

private:
    std::string m_shader;
    std::map<std::string, float> m_floats;
    std::map<std::string, engine::Color> m_colors;
    std::map<std::string, std::shared_ptr<const Texture>> m_textures;
    uint64_t m_version = 0;
};

}  // namespace engine
