#pragma once

#include "engine/core/Component.h"

// The root view of the incremental offers popup: the place that claimed and
// bought goods fly into while the offer's steps are shown.
class IncrementalOffersView : public engine::Component {};
