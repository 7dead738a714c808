#pragma once

#include "cardgame/AbstractModel.h"

// The model of the bid timer presenter; it holds nothing.
class BidTimerModel : public AbstractModel {};
