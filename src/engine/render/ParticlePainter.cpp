/*
 * Turns particles into quads for SDL, one indexed triangle list per system. Paint derives the
 * screen-to-target scale, picks the systems that have something to show and passes them on;
 * PaintSystem resolves the sprite's texture and corner coordinates, then refills the vertex and
 * index buffers. The painter owns those buffers and all systems share them, so one system's
 * geometry is submitted before the next overwrites it.
 */
#include "engine/render/ParticlePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/TextureCache.h"

namespace engine {

void ParticlePainter::Paint(int targetWidth, int targetHeight) {
    m_drawCalls = 0;
    // The size checks also keep the divisions below from dividing by zero.
    if (!World::HasCurrent() || Screen::Width() <= 0 || Screen::Height() <= 0)
        return;
    const auto* runner = World::Current().FindSystem<ParticleSystemRunner>();
    if (!runner)
        return;
    const float scaleX = static_cast<float>(targetWidth) / static_cast<float>(Screen::Width());
    const float scaleY = static_cast<float>(targetHeight) / static_cast<float>(Screen::Height());
    // A clip left by earlier drawing would cut the particles. The blend mode set here governs
    // untextured squares; textured ones use their texture's own.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    for (const Ref<ParticleSystem>& ref : runner->Systems()) {
        const ParticleSystem* system = ref.Get();
        if (!system || system->ParticleCount() == 0 || !system->IsEnabled() ||
            !system->GameObject().ActiveInHierarchy())
            continue;
        PaintSystem(*system, scaleX, scaleY, static_cast<float>(targetHeight));
    }
}

void ParticlePainter::PaintSystem(const ParticleSystem& system, float scaleX, float scaleY,
                                  float height) {
    SDL_Texture* texture = nullptr;
    SDL_FPoint uv0{0, 0}, uv1{1, 1};
    if (const auto& sprite = system.GetSprite()) {
        const TextureCache::Entry* entry =
            sprite->Texture() ? m_textures.Get(sprite->Texture()) : m_textures.Get(sprite->File());
        if (entry) {
            texture = entry->texture;
            if (sprite->Texture() && entry->width > 0 && entry->height > 0) {
                // Sprite rectangles count from the texture's bottom left.
                const Rect r = sprite->Rect();
                const float w = static_cast<float>(entry->width);
                const float h = static_cast<float>(entry->height);
                // v runs down from the top row, so the rectangle is flipped: 16 rows at y 0 of a
                // 64-pixel texture give v from 0.75 to 1.
                uv0 = {r.x / w, (h - r.y - r.height) / h};
                uv1 = {(r.x + r.width) / w, (h - r.y) / h};
            }
        }
    }
    const Transform& t = system.GameObject().Transform();
    // The x scale serves both axes, so uneven scaling does not stretch a particle; the absolute
    // value keeps a mirrored object's half sizes positive.
    const float worldScale = std::fabs(t.LossyScale().x);
    const auto& particles = system.Particles();
    m_vertices.clear();
    m_indices.clear();
    m_vertices.reserve(particles.size() * 4);
    m_indices.reserve(particles.size() * 6);
    for (const ParticleSystem::Particle& p : particles) {
        const Vector3 world = t.TransformPoint(p.position);
        const float cx = world.x * scaleX;
        const float cy = height - world.y * scaleY;
        const float hx = p.size * worldScale * scaleX / 2;
        const float hy = p.size * worldScale * scaleY / 2;
        const SDL_Color c = ColorBytes(p.color);
        // Taken before the pushes: the third particle's corners start at 8, so its triangles are 8
        // 9 10 and 8 10 11.
        const int base = static_cast<int>(m_vertices.size());
        m_vertices.push_back({{cx - hx, cy - hy}, c, {uv0.x, uv0.y}});
        m_vertices.push_back({{cx + hx, cy - hy}, c, {uv1.x, uv0.y}});
        m_vertices.push_back({{cx + hx, cy + hy}, c, {uv1.x, uv1.y}});
        m_vertices.push_back({{cx - hx, cy + hy}, c, {uv0.x, uv1.y}});
        for (int i : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(base + i);
    }
    SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    ++m_drawCalls;
}

}  // namespace engine
