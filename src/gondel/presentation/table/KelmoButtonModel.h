#pragma once

#include "cardgame/AbstractModel.h"

// The Kelmo button holds no data.
class KelmoButtonModel : public AbstractModel {};
