#pragma once

#include "gondel/presentation/screens/HowToPlayPagesPopup.h"

// The plain how-to-play pages: no feature flags and the base entry. No code
// opens it by type; it is the template behind a popup key. Main thread only.
class KelmoHowToPlayPopup : public HowToPlayPagesPopup {};
