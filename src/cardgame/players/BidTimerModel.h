#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The model of the bid timer presenter; it holds nothing.
class BidTimerModel : public AbstractModel {};
