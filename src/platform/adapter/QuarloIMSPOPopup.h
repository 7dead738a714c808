#pragma once

#include "purchasing/views/IMSPOPopup.h"

// The platform's purchase-offer popup component.
class QuarloIMSPOPopup : public IMSPOPopup {};
