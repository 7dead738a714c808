#pragma once

#include <memory>

#include "engine/events/Event.h"

// Base of every match data record a command builds from a server message.
// Records are shared (std::shared_ptr) between the command that built the
// last one, the match record and whoever took it from an event; a record
// lives while something holds it. Subscribers downcast to the record type
// they expect (std::dynamic_pointer_cast).
class DTO {
public:
    virtual ~DTO() = default;

protected:
    DTO() = default;
    DTO(const DTO&) = default;
    DTO& operator=(const DTO&) = default;
};

// The class-wide event of a match command: raised with the record it built.
using DTOEvent = engine::Event<std::shared_ptr<DTO>>;
