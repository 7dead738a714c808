/*
 * Converts a server environment between its C++ record and two JSON forms. UpdateFromJson reads
 * the import form, where one "Envs" element gives the name, flags and servers, and the document's
 * shared objects give the rest, chosen by the element's QA and production flags. The to_json and
 * from_json pair writes and reads the configuration file's form under the field names. Log levels
 * pass through text in both forms, so LevelName and ParseLoggingLevel must stay in step.
 */
#include "platform/config/ServerEnvironment.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/config/ConfigJson.h"

// In each initializer the inner name is the parameter and the outer one the member, so the moves
// empty the arguments, not the record. Fields not listed keep their in-class defaults, such as log
// level Debug and an all-zero socket record.
ServerEnvironment::ServerEnvironment(std::string name, std::vector<ServerDetails> servers,
                                     bool defaultQa, bool defaultProd, std::string cloudEnvID)
    : name(std::move(name)),
      defaultQa(defaultQa),
      defaultProd(defaultProd),
      cloudEnvID(std::move(cloudEnvID)),
      servers(std::move(servers)) {}

::LoggingLevel ServerEnvironment::ParseLoggingLevel(const std::string& text) {
    std::string lower = text;
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
    // non-ASCII byte can be. Only case is evened out, not spaces: "WARN" gives Warn, but " warn"
    // matches nothing below and gives Info.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "detailed")
        return ::LoggingLevel::Detailed;
    if (lower == "debug")
        return ::LoggingLevel::Debug;
    if (lower == "info")
        return ::LoggingLevel::Info;
    if (lower == "warn")
        return ::LoggingLevel::Warn;
    if (lower == "error")
        return ::LoggingLevel::Error;
    if (lower == "fatal")
        return ::LoggingLevel::Fatal;
    if (lower == "off")
        return ::LoggingLevel::Off;
    // Unknown text gives Info, whereas an import without a usable log level key keeps the Debug
    // set in UpdateFromJson.
    return ::LoggingLevel::Info;
}

namespace {

// The reverse of ParseLoggingLevel: each name returned here, put in lower case, must be one that
// it accepts, or a saved level would come back as Info.
const char* LevelName(LoggingLevel level) {
    switch (level) {
        case LoggingLevel::Detailed:
            return "Detailed";
        case LoggingLevel::Debug:
            return "Debug";
        case LoggingLevel::Info:
            return "Info";
        case LoggingLevel::Warn:
            return "Warn";
        case LoggingLevel::Error:
            return "Error";
        case LoggingLevel::Fatal:
            return "Fatal";
        case LoggingLevel::Off:
            return "Off";
    }
    // Reached only by a value that no case names; Info agrees with the parser's answer to unknown
    // text.
    return "Info";
}

}  // namespace

// The flags are read first because the later sections choose their keys by them. An exception part
// way leaves the fields before it already replaced, so a caller that needs the old values must
// keep a copy. The two encryptionPhp fields are not touched and keep what they held.
void ServerEnvironment::UpdateFromJson(const engine::Json& document, const engine::Json& element) {
    name = ConfigJson::Text(element, "Name");
    defaultQa = ConfigJson::Bool(element, "Default_QA");
    defaultProd = ConfigJson::Bool(element, "Default_Production");
    cloudEnvID = ConfigJson::Text(element, "CloudEnvID");

    loggingLevel = ::LoggingLevel::Debug;
    const auto& logging = ConfigJson::Member(document, "Logging");
    if (logging.is_object()) {
        // The production test comes second and overwrites, so with both flags set and both keys
        // present LogLevelProd decides: "debug" for QA and "error" for production give Error. A
        // level that is not a string throws.
        if (defaultQa && logging.contains("LogLevelQa"))
            loggingLevel = ParseLoggingLevel(logging.at("LogLevelQa").get<std::string>());
        if (defaultProd && logging.contains("LogLevelProd"))
            loggingLevel = ParseLoggingLevel(logging.at("LogLevelProd").get<std::string>());
    }

    // Emptied first so that a repeated update replaces the servers instead of adding to them.
    servers.clear();
    for (const auto& server : element.at("Servers")) {
        const auto& aliases = server.at("Aliases");
        // The at() call above throws for a missing key; this check also refuses one that is
        // present but not an array, such as null or a single string.
        if (!aliases.is_array())
            throw engine::Json::type_error::create(302, "\"Aliases\" must be an array", &server);
        servers.emplace_back(ConfigJson::Text(server, "Name"), ConfigJson::Text(server, "Host"),
                             ConfigJson::TextArray(aliases));
    }

    // Starting from a fresh record drops old values when neither flag is set or "Socket" is not an
    // object. The tuning may be zero after this; ApplyTuningDefaults is a separate step.
    socketServer = SocketServerDetails();
    const auto& socket = ConfigJson::Member(document, "Socket");
    if (socket.is_object()) {
        if (defaultQa)
            socketServer.UpdateFromJson(socket, "ServerURLQA", "ServerPortQA");
        if (defaultProd)
            socketServer.UpdateFromJson(socket, "ServerURL", "ServerPort");
    }

    apple = AppleDetails();
    const auto& appleObject = ConfigJson::Member(ConfigJson::Member(document, "Game"), "Apple");
    const auto& appleQa = ConfigJson::Member(appleObject, "QA");
    const auto& appleProd = ConfigJson::Member(appleObject, "Prod");
    const engine::Json* appleSource = nullptr;
    // Here QA is tried first and wins when both flags and both objects are present, unlike the
    // sections where production overwrites. With both flags set but no QA object, the production
    // object is used.
    if (defaultQa && appleQa.is_object())
        appleSource = &appleQa;
    else if (defaultProd && appleProd.is_object())
        appleSource = &appleProd;
    if (appleSource != nullptr) {
        apple.appleDeveloperTeamID = ConfigJson::Text(*appleSource, "AppleDeveloperTeamID");
        apple.certificateCommonName = ConfigJson::Text(*appleSource, "CertificateCommonName");
        apple.provProfileName = ConfigJson::Text(*appleSource, "ProvProfileName");
        apple.pushServiceProvProfileName =
            ConfigJson::Text(*appleSource, "PushServiceProvProfileName");
    }

    facebook = FacebookDetails();
    const auto& facebookObject = ConfigJson::Member(document, "Facebook");
    if (facebookObject.is_object()) {
        if (defaultQa) {
            facebook.appId = ConfigJson::Text(facebookObject, "FacebookAppIDQa");
            facebook.clientToken = ConfigJson::Text(facebookObject, "ClientTokenQa");
        }
        // With both flags set, production replaces both values together, so an app id is never
        // paired with the other set's token.
        if (defaultProd) {
            facebook.appId = ConfigJson::Text(facebookObject, "FacebookAppIDProd");
            facebook.clientToken = ConfigJson::Text(facebookObject, "ClientTokenProd");
        }
    }

    googlePlayGames = GooglePlayGamesDetails();
    const auto& playGames = ConfigJson::Member(document, "GooglePlayGames");
    if (playGames.is_object()) {
        if (defaultQa) {
            googlePlayGames.clientId = ConfigJson::Text(playGames, "ClientIdQa");
            googlePlayGames.resourceXml = ConfigJson::Text(playGames, "ResourceXmlQa");
        }
        if (defaultProd) {
            googlePlayGames.clientId = ConfigJson::Text(playGames, "ClientIdProd");
            googlePlayGames.resourceXml = ConfigJson::Text(playGames, "ResourceXmlProd");
        }
    }

    // The web client id has a single key, so it is read whatever the flags say.
    google = ::GoogleDetails();
    const auto& googleObject = ConfigJson::Member(document, "Google");
    if (googleObject.is_object())
        google.webClientId = ConfigJson::Text(googleObject, "WebClientId");

    // No links are read from the import form here; the reset keeps those of an earlier load from
    // staying behind.
    urls = ConfigURLs();
}

// The keys must match those in from_json. The key and IV are part of the output, so the rule that
// they are never logged holds for this JSON too.
void to_json(engine::Json& out, const ServerEnvironment& env) {
    out = engine::Json{{"name", env.name},
                       {"defaultQa", env.defaultQa},
                       {"defaultProd", env.defaultProd},
                       {"cloudEnvID", env.cloudEnvID},
                       {"encryptionPhpKeyHex", env.encryptionPhpKeyHex},
                       {"encryptionPhpIvHex", env.encryptionPhpIvHex},
                       {"loggingLevel", LevelName(env.loggingLevel)},
                       {"servers", env.servers},
                       {"socketServer", env.socketServer},
                       {"apple", env.apple},
                       {"facebook", env.facebook},
                       {"googlePlayGames", env.googlePlayGames},
                       {"google", env.google},
                       {"urls", env.urls}};
}

void from_json(const engine::Json& in, ServerEnvironment& env) {
    ConfigJson::Read(in, "name", env.name);
    ConfigJson::Read(in, "defaultQa", env.defaultQa);
    ConfigJson::Read(in, "defaultProd", env.defaultProd);
    ConfigJson::Read(in, "cloudEnvID", env.cloudEnvID);
    ConfigJson::Read(in, "encryptionPhpKeyHex", env.encryptionPhpKeyHex);
    ConfigJson::Read(in, "encryptionPhpIvHex", env.encryptionPhpIvHex);
    // Read as text and then parsed, since the file holds the level's name. While the text stays
    // empty, env keeps the level it already had.
    std::string level;
    ConfigJson::Read(in, "loggingLevel", level);
    if (!level.empty())
        env.loggingLevel = ServerEnvironment::ParseLoggingLevel(level);
    ConfigJson::Read(in, "servers", env.servers);
    ConfigJson::Read(in, "socketServer", env.socketServer);
    ConfigJson::Read(in, "apple", env.apple);
    ConfigJson::Read(in, "facebook", env.facebook);
    ConfigJson::Read(in, "googlePlayGames", env.googlePlayGames);
    ConfigJson::Read(in, "google", env.google);
    ConfigJson::Read(in, "urls", env.urls);
}
