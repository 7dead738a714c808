#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

// Lets animation clips drive up to three float properties of an image's
// material: the image gets its own copy of the template's material, and
// every frame the properties "_" + propertyNameN take floatPropertyN. An
// unchanged value changes nothing, so an idle card stays idle for the
// renderer. Main thread only.
class AnimationReadyMaterial : public engine::Component {
public:
    // Set in the template.
    engine::Material material;
    engine::Ref<engine::Image> _image;
    // Shader property names without the leading underscore; empty for none.
    std::string propertyName1;
    std::string propertyName2;
    std::string propertyName3;
    // The values clips animate.
    float floatProperty1 = 0;
    float floatProperty2 = 0;
    float floatProperty3 = 0;

    // The image's working copy (null before the component is created).
    const std::shared_ptr<engine::Material>& checkMaterial() const { return m_checkMaterial; }

protected:
    void Created() override;
    void Update() override;

private:
    // A fresh copy of material, given to the image.
    void GiveImageACopy(engine::Image& image);
    // Sets "_" + name to value; whether it changed. The property's full name
    // is kept in `key`, remade only when the name changes, so that a frame
    // allocates nothing.
    static bool Apply(engine::Material& target, const std::string& name, std::string& shortName,
                      std::string& key, float value);

    std::shared_ptr<engine::Material> m_checkMaterial;
    std::string m_names[3];
    std::string m_keys[3];
};
