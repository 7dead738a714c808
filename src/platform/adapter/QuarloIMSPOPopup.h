#pragma once

#include "purchasing/IMSPOPopup.h"

// The platform's purchase-offer popup component.
class QuarloIMSPOPopup : public IMSPOPopup {};
