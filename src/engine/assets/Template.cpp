#include "engine/assets/Template.h"

#include "engine/core/Templates.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const {
    return Templates::Instantiate(m_key, parent);
}

}  // namespace engine
