#pragma once

#include <any>
#include <memory>

#include "cardgame/mvp/AbstractModel.h"
#include "gondel/rules/phases/PhaseDataModel.h"

// The phases indicator's model: the match's phase record, shared with the
// phase step, which changes it in place. Main thread only.
class GondelPhasesModel : public AbstractModel {
public:
    // A context holding a std::shared_ptr<PhaseDataModel> (not null) is kept
    // and ModelChanged raised; any other context is ignored.
    void InitModel(const std::any& context) override;
    // The phase record; null before the first InitModel.
    std::shared_ptr<DTO> GetDTO() override { return _phaseData; }

private:
    std::shared_ptr<PhaseDataModel> _phaseData;
};
