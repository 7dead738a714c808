#pragma once

#include <memory>
#include <utility>

#include "cardgame/records/DTO.h"

// Puts a command's last record back when the game's part of a message
// cannot be read after the framework's part was already kept: a malformed
// message leaves the record of the previous valid one, never a half-read one.
// Dismiss once the whole record is kept.
class RecordRollback {
public:
    explicit RecordRollback(std::shared_ptr<DTO>& dto) : m_dto(dto), m_previous(dto) {}
    RecordRollback(const RecordRollback&) = delete;
    RecordRollback& operator=(const RecordRollback&) = delete;
    ~RecordRollback() {
        if (!m_dismissed)
            m_dto = std::move(m_previous);
    }

    void Dismiss() { m_dismissed = true; }

private:
    std::shared_ptr<DTO>& m_dto;
    std::shared_ptr<DTO> m_previous;
    bool m_dismissed = false;
};
