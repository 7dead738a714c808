#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The model of the table presenter; it holds nothing.
class TableModel : public AbstractModel {};
