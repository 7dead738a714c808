/*
 * Looks up the shader named by each graphic's material and, where the lookup gives a different
 * one, swaps in a copy of the material that uses it. The component does this for its whole subtree
 * in a short routine that begins at creation and ends by destroying the component. The static
 * entry point does the same for texts alone, on demand and with logging; both go through
 * BindShader.
 */
#include "platform/widgets/MaterialRefresher.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Shaders.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Gives `graphic` its material bound to `shader`. Materials are shared and
// read-only, so a changed one is a copy; an unchanged one stays shared.
void BindShader(engine::Graphic& graphic, const std::string& shader) {
    const auto& material = graphic.SharedMaterial();
    if (!material || material->Shader() == shader)
        return;
    // Changing the shared material in place would alter every other graphic that uses it, so only
    // this graphic receives the copy.
    auto bound = std::make_shared<engine::Material>(*material);
    bound->SetShader(shader);
    graphic.SetSharedMaterial(std::move(bound));
}

}  // namespace

void MaterialRefresher::Created() {
    StartRoutine(RefreshTwice());
}

engine::Routine MaterialRefresher::RefreshTwice() {
    Refresh();
    // Waits for as long as the last frame took, then covers graphics that were added or changed
    // since the first pass.
    co_yield engine::WaitSeconds{engine::Time::DeltaTime()};
    Refresh();
    co_yield engine::WaitSeconds{engine::Time::DeltaTime()};
    // Removes this component, not the object it sits on.
    engine::Destroy(this);
}

void MaterialRefresher::Refresh() {
    for (engine::Graphic* graphic :
         GameObject().GetComponentsInChildren<engine::Graphic>(engine::IncludeInactive::Yes)) {
        const auto& material = graphic->SharedMaterial();
        if (!material)
            continue;
        // An empty result means that no such shader was found, and the material stays untouched.
        const std::string shader = engine::Shaders::Find(material->Shader());
        if (!shader.empty())
            BindShader(*graphic, shader);
    }
}

void MaterialRefresher::ReapplyShadersOnTextComponents(engine::GameObject& object) {
    // The try surrounds the whole loop: an exception at one text skips those after it, while texts
    // already handled keep their new material.
    try {
        for (engine::Text* text :
             object.GetComponentsInChildren<engine::Text>(engine::IncludeInactive::Yes)) {
            const auto& material = text->SharedMaterial();
            if (text->CurrentLayout().glyphs.empty() || !material || material->Shader().empty())
                continue;
            const std::string name = material->Shader();
            const std::string shader = engine::Shaders::Find(name);
            if (shader.empty()) {
                QuarloLogger::Warn("Shader " + name + " not found!");
                continue;
            }
            BindShader(*text, shader);
        }
    } catch (const std::exception& e) {
        QuarloLogger::Warn(std::string("Failed to apply shaders on the texts: ") + e.what());
    }
}

void MaterialRefresher::RefreshShadersAndMaterials(engine::GameObject&) {}
