/*
 * Passes the amount on to the plus-two view; without such a view the call does nothing.
 */
#include "gondel/presentation/animations/SpecialCardPlusTwoPresenter.h"

void SpecialCardPlusTwoPresenter::SetCounter(int32_t amount) {
    if (SpecialCardPlusTwoView* view = GondelPlusTwoView())
        view->SetCounter(amount);
}
