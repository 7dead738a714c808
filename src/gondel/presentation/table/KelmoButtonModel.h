#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The Kelmo button holds no data.
class KelmoButtonModel : public AbstractModel {};
