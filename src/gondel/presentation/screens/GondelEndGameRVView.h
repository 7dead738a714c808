#pragma once

#include <any>

#include "cardgame/mvp/AbstractView.h"

// The view half of the end-game video presenter. Nothing drives it: its
// operations throw std::logic_error.
class GondelEndGameRVView : public AbstractView {
public:
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;
};
