#pragma once

#include "cardgame/AbstractModel.h"

// The model of the table presenter; it holds nothing.
class TableModel : public AbstractModel {};
