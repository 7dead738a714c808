#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "platform/config/AppleDetails.h"
#include "platform/config/ConfigURLs.h"
#include "platform/config/FacebookDetails.h"
#include "platform/config/GoogleDetails.h"
#include "platform/config/GooglePlayGamesDetails.h"
#include "platform/config/ServerDetails.h"
#include "platform/config/SocketServerDetails.h"
#include "platform/logging/LoggingLevel.h"

// One set of servers (for example "QA" or "Prod"): hosts by name, the socket
// endpoint and tuning, the log level, social sign-in and build details, and
// web links. A value; copies are independent.
struct ServerEnvironment {
    std::string name;
    bool defaultQa = false;
    bool defaultProd = false;
    std::string cloudEnvID;
    // The AES-256 key (64 hex digits) and IV (32 hex digits) of the spin
    // offer's prize index, shared with this environment's server. Empty
    // where the environment has none. Never logged.
    std::string encryptionPhpKeyHex;
    std::string encryptionPhpIvHex;
    ::LoggingLevel loggingLevel = ::LoggingLevel::Debug;
    std::vector<ServerDetails> servers;
    SocketServerDetails socketServer;
    AppleDetails apple;
    FacebookDetails facebook;
    GooglePlayGamesDetails googlePlayGames;
    ::GoogleDetails google;
    ConfigURLs urls;

    ServerEnvironment() = default;
    ServerEnvironment(std::string name, std::vector<ServerDetails> servers, bool defaultQa,
                      bool defaultProd, std::string cloudEnvID);

    const std::string& Name() const { return name; }
    bool DefaultQA() const { return defaultQa; }
    bool DefaultProd() const { return defaultProd; }
    const std::string& CloudEnvID() const { return cloudEnvID; }
    ::LoggingLevel LoggingLevel() const { return loggingLevel; }
    const SocketServerDetails& SocketServer() const { return socketServer; }
    const ::GoogleDetails& GoogleDetails() const { return google; }
    const ConfigURLs& URLs() const { return urls; }
    // A new list of copies of the server records.
    std::vector<ServerDetails> Servers() const { return servers; }

    ServerEnvironment DeepCopy() const { return *this; }

    // Builds this environment from one element of the import form's "Envs"
    // array and the document's top-level "Logging", "Socket", "Game",
    // "Facebook", "GooglePlayGames" and "Google" objects. Throws
    // engine::Json::exception on a value of the wrong kind, an element
    // without a "Servers" array or a server without an "Aliases" array.
    void UpdateFromJson(const engine::Json& document, const engine::Json& element);

    // "detailed", "debug", "info", "warn", "error", "fatal", "off" in any
    // case; any other text gives Info.
    static ::LoggingLevel ParseLoggingLevel(const std::string& name);
};

// The configuration file's form: the field names as keys; the log level by
// name as ParseLoggingLevel reads it.
void to_json(engine::Json& out, const ServerEnvironment& env);
void from_json(const engine::Json& in, ServerEnvironment& env);
