#include "platform/socket/Param.h"

std::string Param::ToString() const {
    std::string out;
    AppendLogForm(out);
    return out;
}
