#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lobby/views/ProfilePages.h"

namespace engine {
class Animator;
}  // namespace engine

extern template class ProfilePages<engine::Component>;

// The profile's pages as a component of their own, swiped by the animator
// of its own object. Main thread only.
class LobbyProfile : public ProfilePages<engine::Component> {
public:
    Page CurrentPage() const { return _currPage; }
    void SetCurrentPage(Page page) { _currPage = page; }

protected:
    void Created() override;
    engine::Animator* PagesAnimator() const override;

private:
    engine::Ref<engine::Animator> animator;
};
