#pragma once

#include "engine/events/UiEvent.h"

// An authored list of argument-less callbacks, invoked in list order: what a
// template binds to a control or to a point of a component's life.
using QuarloEvent = engine::UiEvent<>;
