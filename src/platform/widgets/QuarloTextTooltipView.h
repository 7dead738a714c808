#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "platform/widgets/QuarloTextTooltipConfig.h"
#include "platform/widgets/QuarloTooltipBaseView.h"

namespace engine {
class Text;
}
class ISoundsGameAdapter;

// A tooltip that shows one text, and plays its own configuration's entry
// clip when it shows (whatever configuration places it).
class QuarloTextTooltipView : public QuarloTooltipBaseView {
public:
    QuarloTextTooltipConfig _config;
    engine::Ref<engine::Text> _text;

    // Keeps soundsGameAdapter unless it has one (it must outlive the
    // tooltip); places the tooltip with overrideConfig when given, else with
    // its own configuration; shows textContent, lays it out at once and
    // aligns to the target.
    virtual void Initialize(engine::Transform& targetTransform, const std::string& textContent,
                            ISoundsGameAdapter* soundsGameAdapter,
                            const QuarloTooltipConfigBase* overrideConfig = nullptr);
    virtual void InitializeText(const std::string& textContent);
    // Lays out again and aligns to a (new) target with the active settings.
    void RealignTooltip(engine::Transform& targetTransform);
    void PlayShowAnimation() override;

private:
    ISoundsGameAdapter* m_soundsGameAdapter = nullptr;
};
