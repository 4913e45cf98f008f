#include "online/VTLResolveConflictFromServer.h"

#include <string>

#include "core/VTLGameData.h"
#include "engine/core/Log.h"

SERVERCONFLICTRESULTS VTLResolveConflictFromServer::FindConflict(const std::shared_ptr<VTLData>& serverData) {
    if (!serverData) return SERVERCONFLICTRESULTS::LOCAL_DATA;
    const std::shared_ptr<VTLData> localData = VTLGameData::instance->dataModel();
    engine::Log::Info("TIME TO RESOLV CONFLICT");
    engine::Log::Info("==========================");
    engine::Log::Info("localData.gamePlayCounter : " + std::to_string(localData->gamePlayCounter));
    engine::Log::Info("gameServerData.gamePlayCounter : " + std::to_string(serverData->gamePlayCounter));
    return localData->gamePlayCounter < serverData->gamePlayCounter ? SERVERCONFLICTRESULTS::SERVER_DATA
                                                                    : SERVERCONFLICTRESULTS::LOCAL_DATA;
}
