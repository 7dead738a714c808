/*
 * Each build takes the template's own factory when it has one and otherwise the registry entry for
 * its key; WithPostBuild wraps either route in a new factory.
 */
#include "engine/assets/Template.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const {
    if (m_factory)
        return Templates::Instantiate(m_key, m_factory, parent);
    return Templates::Instantiate(m_key, parent);
}

Template Template::WithPostBuild(PostBuildHook hook) const {
    auto run = [hook = std::move(hook)](std::unique_ptr<GameObject> root) {
        if (root && hook)
            hook(*root);
        return root;
    };
    // The lambdas hold copies, so the new template does not depend on this one's lifetime.
    if (m_factory)
        return Template(m_key, [factory = m_factory, run] { return run(factory()); });
    // The empty key keeps Instantiate from applying the key's hooks again after Templates::Build
    // has run them.
    return Template(std::string(), [key = m_key, run] { return run(Templates::Build(key)); });
}

std::unique_ptr<GameObject> Template::BuildDetached() const {
    return m_factory ? Templates::Build(m_key, m_factory) : Templates::Build(m_key);
}

Vector2 Template::RootRectSize() const {
    if (!m_rootRectSize) {
        std::unique_ptr<GameObject> built = BuildDetached();
        const RectTransform* rect = built ? built->RectTransformOrNull() : nullptr;
        // A failed build is stored as (0, 0) too, so later calls do not retry.
        m_rootRectSize = rect ? Vector2(rect->Rect().width, rect->Rect().height) : Vector2();
    }
    return *m_rootRectSize;
}

}  // namespace engine
