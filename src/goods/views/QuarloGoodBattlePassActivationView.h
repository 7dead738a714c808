#pragma once

#include "goods/views/QuarloGoodView.h"

// The view of a battle-pass activation ("BT"): its template alone, no text.
class QuarloGoodBattlePassActivationView : public QuarloGoodView {};
