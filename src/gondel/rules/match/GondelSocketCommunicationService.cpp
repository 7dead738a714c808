/*
 * Fills the command table that maps message codes to command objects, and picks the socket server
 * the table talks through. RegisterCommands puts in the game's own codes, lets the base class add
 * the framework's, then adds "H5" and sets the quit hook. SocketServerManager chooses between the
 * offline mock and the platform's server each time it is called.
 */
#include "gondel/rules/match/GondelSocketCommunicationService.h"

#include <memory>

#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/services/ServiceProvider.h"
#include "gondel/rules/match/DataProviderLoggerExtension.h"
#include "gondel/rules/messages/BattlePassEndGameCommand.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartMatchCommand.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "gondel/rules/mock/GondelQuarloSocketServerManagerMock.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "race/comms/QuarloRacePlanProgressSocketCommand.h"

#ifdef GONDEL_DEV_TOOLS
#include "cardgame/cheats/ChangeColorCheatCommand.h"
#include "cardgame/cheats/EndRoundCheatCommand.h"
#include "cardgame/cheats/GetCardsCheatCommand.h"
#include "cardgame/cheats/SetHandCheatCommand.h"
#include "gondel/flow/cheats/GondelSetPhaseWinnerCheatCommand.h"
#endif

void GondelSocketCommunicationService::RegisterCommands() {
    // Returning here skips the base registration and the quit hook as well, so a repeated call
    // creates no command objects and changes nothing.
    if (DidSetupEvent())
        return;
    // Each code is bound to one shared command object, which serves every message with that code.
    // Commands keep their last record in themselves, so replacing an object would lose that
    // record.
    RegisterCommand("G1", std::make_shared<StartGameCommandGondelExtension>());
    RegisterCommand("G2", std::make_shared<StartRoundCommandGondelExtension>());
    RegisterCommand("G3", std::make_shared<StartTurnCommandGondelExtension>());
    RegisterCommand("S1", std::make_shared<GondelPlayCardCommand>());
    RegisterCommand("S2", std::make_shared<GondelStartPhaseCommand>());
    RegisterCommand("S3", std::make_shared<GondelDrawCardCommand>());
    RegisterCommand("S4", std::make_shared<GondelEndTurnCommand>());
    RegisterCommand("G4", std::make_shared<EndRoundCommandGondelExtension>());
    RegisterCommand("G8", std::make_shared<ReconnectCommandGondelExtension>());
    RegisterCommand("F1", std::make_shared<StartMatchCommand>());
    RegisterCommand("F2", std::make_shared<EndMatchCommand>());
    RegisterCommand("FT", std::make_shared<GondelFtueStatusCommand>());
    // The code comes from the command class itself, so there is no second spelling of it to keep
    // in step.
    RegisterCommand(QuarloRacePlanProgressSocketCommand::CommandCode,
                    std::make_shared<QuarloRacePlanProgressSocketCommand>());
#ifdef GONDEL_DEV_TOOLS
    RegisterCommand("C1", std::make_shared<ChangeColorCheatCommand>());
    RegisterCommand("C2", std::make_shared<GetCardsCheatCommand>());
    RegisterCommand("C3", std::make_shared<SetHandCheatCommand>());
    RegisterCommand("C5", std::make_shared<EndRoundCheatCommand>());
    RegisterCommand("C6", std::make_shared<GondelSetPhaseWinnerCheatCommand>());
#endif
    // Stays between the game's codes and "H5": the game's table goes in ahead of the framework's,
    // and "H5" follows it.
    SocketCommunicationService::RegisterCommands();
    // The framework's table leaves its last place, "H5", to the game, whose
    // record it is.
    RegisterCommand("H5", std::make_shared<BattlePassEndGameCommand>());
    // The nav bar's quit writes the match's data log line; the hook lives as
    // long as this world's command table.
    InitNavBarGameStep::QuitMatchDataLog() = &DataProviderLoggerExtension::LogQuitGameClicked;
}

IQuarloSocketServerManager* GondelSocketCommunicationService::SocketServerManager() {
    const ServiceProvider* provider = ServiceProvider::Instance();
    // The order of the tests matters: the provider and its MockConfiguration are both checked
    // before UseMockSocket is read. With either one absent the platform's server is used.
    if (provider != nullptr && provider->MockConfiguration &&
        provider->MockConfiguration->UseMockSocket)
        return &GondelQuarloSocketServerManagerMock::Instance();
    // Both branches hand out a shared instance, so the caller must not delete it.
    return QuarloSocketServerManager::Instance();
}
