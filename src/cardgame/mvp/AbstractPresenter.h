#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "cardgame/mvp/AbstractModel.h"
#include "cardgame/mvp/AbstractView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"

// Base of the table's presenters: owns one model and drives one view.
// When the component is created it calls InitModel, which makes Model; when
// it starts it subscribes UpdateViewOnModelChanged to the model's
// ModelChanged (when there is a model); when it is destroyed it removes that
// subscription. A model set after the start is not subscribed. A subclass
// overriding Start or Destroyed calls the base to keep the subscription.
template <typename TModel, typename TView>
class AbstractPresenter : public engine::Component {
    static_assert(std::is_base_of_v<AbstractModel, TModel>);
    static_assert(std::is_base_of_v<AbstractView, TView>);

public:
    // The view this presenter drives, set by whoever builds the object.
    engine::Ref<TView> View;
    // Made by InitModel.
    std::shared_ptr<TModel> Model;

protected:
    void Created() override { InitModel(); }
    void Start() override {
        if (!Model)
            return;
        m_subscription = Model->ModelChanged.Add([this] { UpdateViewOnModelChanged(); });
        m_subscribed = Model;
    }
    void Destroyed() override {
        // The model subscribed at the start, even if Model was replaced since.
        if (auto model = m_subscribed.lock())
            model->ModelChanged.Remove(m_subscription);
        m_subscribed.reset();
        m_subscription = {};
    }

    virtual void InitModel() = 0;
    virtual void UpdateViewOnModelChanged() = 0;

    // For subclasses; the base never makes or uses it.
    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;

private:
    engine::SubscriptionId m_subscription;
    std::weak_ptr<TModel> m_subscribed;
};
