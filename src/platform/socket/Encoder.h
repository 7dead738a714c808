#pragma once

#include <string>

#include "platform/socket/MMessage.h"

// Writes a message as its wire text. The text is the code, then, unless the
// message has no parameters, one block: the start separator, the items with
// the parameter separator between them, the end separator. A simple value is
// written verbatim (there is no escaping: a value must not contain a
// separator); a composite as a nested block, "{}" when it has no children.
//
//   "G8" (no parameters), "XX{}" (one empty value), "S1{5,{a,b},}"
//
// The game socket uses "{", "}" and ","; one encoder serves a connection for
// its whole life. Stateless apart from the separators; any thread.
class Encoder {
public:
    // Separators are ASCII characters.
    Encoder(char startSeperator, char endSeperator, char paramSeperator)
        : m_startSeperator(startSeperator),
          m_endSeperator(endSeperator),
          m_paramSeperator(paramSeperator) {}

    // The UTF-8 bytes of the message text, without a byte-order mark. Never
    // fails: a code of another length than two is written as it is, a null
    // parameter as an empty value, and ill-formed UTF-8 in a value is sent as
    // U+FFFD.
    std::string Encode(const MMessage& message) const;

private:
    void EncodeBlock(const ParamList& params, std::string& out) const;

    char m_startSeperator;
    char m_endSeperator;
    char m_paramSeperator;
};
