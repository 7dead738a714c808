#include "engine/assets/Template.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const {
    if (m_factory)
        return Templates::Instantiate(m_key, m_factory, parent);
    return Templates::Instantiate(m_key, parent);
}

}  // namespace engine
