#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The trump selection's model: it holds nothing and never changes.
class TrumpSelectModel : public AbstractModel {};
