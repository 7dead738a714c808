#pragma once

#include "purchasing/views/IMSRafflePOPopup.h"

// The platform's raffle purchase-offer popup component.
class QuarloIMSRafflePOPopup : public IMSRafflePOPopup {};
