#include "platform/socket/SimpleParam.h"

SimpleParam::SimpleParam(int32_t value) : m_owned(std::to_string(value)) {}

SimpleParam::SimpleParam(int64_t value) : m_owned(std::to_string(value)) {}

SimpleParam& SimpleParam::operator=(const SimpleParam& other) {
    if (this != &other) {
        m_owned.assign(other.Value());
        m_view = nullptr;
        m_viewSize = 0;
    }
    return *this;
}
