#pragma once

#include "engine/core/Component.h"

// A placeholder of the table scene's layout: no fields, no behaviour.
class GAMEPlayer : public engine::Component {};
