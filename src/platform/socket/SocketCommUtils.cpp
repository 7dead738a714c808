#include "platform/socket/SocketCommUtils.h"

std::string SocketCommUtils::ConvertSocketJsonToActualJson(std::string_view text) {
    std::string json(text);
    for (char& c : json) {
        if (c == '~')
            c = ',';
        else if (c == '(')
            c = '{';
        else if (c == ')')
            c = '}';
    }
    return json;
}
