#pragma once

#include <any>

#include "cardgame/mvp/AbstractView.h"

// The Kelmo button's view: the button itself is wired in the template.
class KelmoButtonView : public AbstractView {
public:
    void InitializeView(const std::any&) override {}
    void UpdateView(const std::any&) override {}
};
