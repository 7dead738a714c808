#pragma once

namespace battlepass {

// A view inside the pass popup that wants to hear when the popup goes away:
// the popup calls OnClose on every such child, inactive ones included, when
// it is disabled. Generic over the model the view would receive. (The race
// has its own interface of this name in its namespace.)
template <typename TModel>
class IModelReceiver {
public:
    virtual ~IModelReceiver() = default;
    virtual void OnClose() = 0;

protected:
    IModelReceiver() = default;
};

}  // namespace battlepass
