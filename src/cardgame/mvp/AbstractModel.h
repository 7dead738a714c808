#pragma once

#include <any>
#include <memory>

#include "cardgame/records/DTO.h"
#include "engine/events/Event.h"

// Base of the table's models: a plain object that announces its changes with
// one event without arguments. Presenters subscribe when they start. The
// contexts of the typed operations are whatever the caller passes (a Card, a
// bool, one of the game's records).
class AbstractModel {
public:
    virtual ~AbstractModel() = default;

    engine::Event<> ModelChanged;

    // Raises ModelChanged, so that listeners refresh from the initial state;
    // the context is not read.
    virtual void InitModel(const std::any& context);
    // Not supplied here: the Debug line "Not implemented abstract" and null.
    virtual std::shared_ptr<DTO> GetDTO();
    // Raises ModelChanged (each handler guarded); nothing without handlers.
    virtual void OnModelChanged();
};
