#pragma once

#ifdef GONDEL_DEV_TOOLS

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

// The economy panel of the cheats popup: two entry fields set in its template, wired to their
// uses there; no behaviour of its own. Development builds only.
class GondelEconomyCheatsPanel : public engine::Component {
public:
    engine::Ref<engine::InputField> userGpsInput;
    engine::Ref<engine::InputField> userUvsInput;
};

#endif  // GONDEL_DEV_TOOLS
