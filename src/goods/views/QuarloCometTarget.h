#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "platform/common/QuarloEvent.h"

// Marks a counter as the place where comets of one good type code land.
// While enabled it is registered with QuarloCometController and reacts to
// its announcements for that exact code (every enabled target of the code
// does, not only the one the comet flew to) by invoking the events its
// template binds. Among several visible targets of a code the highest
// priorityIndex wins.
class QuarloCometTarget : public engine::Component {
public:
    // Set in the object template.
    std::string goodTypeCode;
    QuarloEvent onCometCompletionFinish;
    QuarloEvent onCometCompletionStart;
    int32_t priorityIndex = 0;

    const std::string& GoodTypeCode() const { return goodTypeCode; }
    int32_t PriorityIndex() const { return priorityIndex; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnCometCompletionStart(const std::string& code);
    void OnCometCompletionFinish(const std::string& code);
};
