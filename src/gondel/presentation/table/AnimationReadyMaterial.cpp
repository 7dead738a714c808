/*
 * Carries three float properties from this component's fields into an image's material on every
 * update. The image first gets a private copy, so the source material keeps its values.
 */
#include "gondel/presentation/table/AnimationReadyMaterial.h"

void AnimationReadyMaterial::Created() {
    if (engine::Image* image = _image.Get())
        GiveImageACopy(*image);
}

void AnimationReadyMaterial::GiveImageACopy(engine::Image& image) {
    m_checkMaterial = std::make_shared<engine::Material>(material);
    image.SetSharedMaterial(m_checkMaterial);
}

bool AnimationReadyMaterial::Apply(engine::Material& target, const std::string& name,
                                   std::string& shortName, std::string& key, float value) {
    if (name.empty())
        return false;
    // Caches the prefixed key, so the string is rebuilt only when the name changes: "Glow" is
    // stored as "_Glow".
    if (name != shortName) {
        shortName = name;
        key = "_" + name;
    }
    // An equal value is not written again, which spares the image a refresh on idle frames.
    if (target.HasFloat(key) && target.GetFloat(key) == value)
        return false;
    target.SetFloat(key, value);
    return true;
}

void AnimationReadyMaterial::Update() {
    engine::Image* image = _image.Get();
    if (image == nullptr)
        return;
    if (!image->SharedMaterial())
        GiveImageACopy(*image);
    // Ours when the image still shares our copy; otherwise the image's own.
    engine::Material& target =
        image->SharedMaterial() == m_checkMaterial ? *m_checkMaterial : image->GetMaterial();
    bool changed = Apply(target, propertyName1, m_names[0], m_keys[0], floatProperty1);
    // Apply stands left of the || on purpose: with changed first, short-circuiting would skip this
    // property whenever the previous one had changed.
    changed = Apply(target, propertyName2, m_names[1], m_keys[1], floatProperty2) || changed;
    changed = Apply(target, propertyName3, m_names[2], m_keys[2], floatProperty3) || changed;
    if (changed) {
        target.Touch();
        image->MaterialChanged();
    }
}
