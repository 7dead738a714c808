/*
 * Maps the message codes of a Gondel match to the command objects that handle them, then lets the
 * base service finish its own registration. It also tells the base which socket manager to work
 * with.
 */
#include "gondel/rules/GondelSocketCommunicationService.h"

#include <memory>

#include "gondel/rules/EndRoundCommandGondelExtension.h"
#include "gondel/rules/GondelDrawCardCommand.h"
#include "gondel/rules/GondelEndTurnCommand.h"
#include "gondel/rules/GondelPlayCardCommand.h"
#include "gondel/rules/GondelStartPhaseCommand.h"
#include "gondel/rules/ReconnectCommandGondelExtension.h"
#include "gondel/rules/StartGameCommandGondelExtension.h"
#include "gondel/rules/StartRoundCommandGondelExtension.h"
#include "gondel/rules/StartTurnCommandGondelExtension.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "race/comms/QuarloRacePlanProgressSocketCommand.h"

#ifdef GONDEL_DEV_TOOLS
#include "cardgame/ChangeColorCheatCommand.h"
#include "cardgame/EndRoundCheatCommand.h"
#include "cardgame/GetCardsCheatCommand.h"
#include "cardgame/SetHandCheatCommand.h"
#endif

void GondelSocketCommunicationService::RegisterCommands() {
    // Once setup is reported done, a further call leaves before creating any command, and the base
    // registration is skipped with it.
    if (DidSetupEvent())
        return;
    // Each code gets one command object, created here and handed over as a shared pointer. The
    // string must match the code the server sends.
    RegisterCommand("G1", std::make_shared<StartGameCommandGondelExtension>());
    RegisterCommand("G2", std::make_shared<StartRoundCommandGondelExtension>());
    RegisterCommand("G3", std::make_shared<StartTurnCommandGondelExtension>());
    RegisterCommand("S1", std::make_shared<GondelPlayCardCommand>());
    RegisterCommand("S2", std::make_shared<GondelStartPhaseCommand>());
    RegisterCommand("S3", std::make_shared<GondelDrawCardCommand>());
    RegisterCommand("S4", std::make_shared<GondelEndTurnCommand>());
    RegisterCommand("G4", std::make_shared<EndRoundCommandGondelExtension>());
    RegisterCommand("G8", std::make_shared<ReconnectCommandGondelExtension>());
    // The code comes from the command class itself, so it is not repeated as a literal here.
    RegisterCommand(QuarloRacePlanProgressSocketCommand::CommandCode,
                    std::make_shared<QuarloRacePlanProgressSocketCommand>());
#ifdef GONDEL_DEV_TOOLS
    // These codes exist only in builds that define GONDEL_DEV_TOOLS; elsewhere neither the headers
    // nor the registrations are compiled.
    RegisterCommand("C1", std::make_shared<ChangeColorCheatCommand>());
    RegisterCommand("C2", std::make_shared<GetCardsCheatCommand>());
    RegisterCommand("C3", std::make_shared<SetHandCheatCommand>());
    RegisterCommand("C5", std::make_shared<EndRoundCheatCommand>());
#endif
    SocketCommunicationService::RegisterCommands();
}

IQuarloSocketServerManager* GondelSocketCommunicationService::SocketServerManager() {
    return QuarloSocketServerManager::Instance();
}
