/*
 * Both overrides ignore their argument and throw std::logic_error naming the operation, so a call
 * surfaces at once.
 */
#include "gondel/presentation/screens/GondelEndGameRVView.h"

#include <stdexcept>

void GondelEndGameRVView::InitializeView(const std::any&) {
    throw std::logic_error("GondelEndGameRVView.InitializeView is not implemented");
}

void GondelEndGameRVView::UpdateView(const std::any&) {
    throw std::logic_error("GondelEndGameRVView.UpdateView is not implemented");
}
