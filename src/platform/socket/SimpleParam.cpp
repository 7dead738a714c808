/*
 * Both constructors turn an integer into text the parameter itself owns.
 */
#include "platform/socket/SimpleParam.h"

SimpleParam::SimpleParam(int32_t value) : m_owned(std::to_string(value)) {}

SimpleParam::SimpleParam(int64_t value) : m_owned(std::to_string(value)) {}
