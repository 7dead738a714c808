#pragma once

// The clip record is an asset type, shared by the catalogue, bundles and
// audio sources.
#include "engine/assets/AudioClip.h"
