/*
 * Restores socket JSON in a same-length copy: "(~)" becomes "{,}".
 */
#include "platform/socket/SocketCommUtils.h"

std::string SocketCommUtils::ConvertSocketJsonToActualJson(std::string_view text) {
    std::string json(text);
    for (char& c : json)
        c = Turned(c);
    return json;
}
