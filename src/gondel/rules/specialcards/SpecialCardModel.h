#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The models of the special cards' effect presenters: the base holds
// nothing; the change-colour model names its pressed clip and the discard-all
// model counts the cards it discarded.
class SpecialCardModel : public AbstractModel {};
