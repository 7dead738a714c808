#include "gondel/presentation/GondelMatchMakingPresenter.h"

#include "engine/core/WorldScoped.h"

namespace {

struct MatchMakingStatics {
    engine::Event<> startingMatchMaking;
    engine::Event<> onMatchMakingEnded;
};

}  // namespace

engine::Event<>& GondelMatchMakingPresenter::StartingMatchMaking() {
    return engine::WorldScoped<MatchMakingStatics>::GetOrCreate().startingMatchMaking;
}

engine::Event<>& GondelMatchMakingPresenter::OnMatchMakingEnded() {
    return engine::WorldScoped<MatchMakingStatics>::GetOrCreate().onMatchMakingEnded;
}
