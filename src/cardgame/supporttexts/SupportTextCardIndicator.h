#pragma once

#include <string>

#include "cardgame/supporttexts/SupportTextComponent.h"

// The card indicator's hint: it has no words and no play-out; it stays until
// it is closed.
class SupportTextCardIndicator : public SupportTextComponent {
public:
    // Keeps the type only.
    void InitComponent(SupportTextsType supportType, const std::string& notificationText) override;
    // Does nothing.
    void PlayAnimation() override;
};
