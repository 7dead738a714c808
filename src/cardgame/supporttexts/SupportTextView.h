#pragma once

#include <any>
#include <string>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/supporttexts/SupportTextsType.h"
#include "engine/tasks/Task.h"

class SupportTextComponent;
namespace engine {
class Transform;
}

// Makes hint objects from the keyed templates named after their types. It
// keeps no state; the generic view operations do nothing.
class SupportTextView : public AbstractView {
public:
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // The hint of type under parent, initialised with the words; null when
    // no template is stored under the type's name, when it cannot be loaded
    // or made, or when it carries no SupportTextComponent (that instance is
    // destroyed). Completes on a later frame.
    static engine::Task<SupportTextComponent*> InitializeSupportType(
        SupportTextsType supportTextType, std::string notificationText, engine::Transform* parent);
};
