#include "online/VTLResolveConflictFromServer.h"

#include <string>

#include "core/VTLGameData.h"
#include "engine/core/Log.h"

namespace {

bool HasLocalRecords() {
    const VTLGameData& data = *VTLGameData::instance;
    return (data.levelModels && !data.levelModels->empty()) ||
           (data.levelModelsFinished && !data.levelModelsFinished->empty());
}

}  // namespace

SERVERCONFLICTRESULTS VTLResolveConflictFromServer::FindConflict(const std::shared_ptr<VTLData>& serverData) {
    if (!serverData) return SERVERCONFLICTRESULTS::LOCAL_DATA;
    const std::shared_ptr<VTLData> localData = VTLGameData::instance->dataModel();
    engine::Log::Info("TIME TO RESOLV CONFLICT");
    engine::Log::Info("==========================");
    engine::Log::Info("localData.gamePlayCounter : " + std::to_string(localData->gamePlayCounter));
    engine::Log::Info("gameServerData.gamePlayCounter : " + std::to_string(serverData->gamePlayCounter));
    // An empty list would wipe every record the player has; no counter makes that the better copy.
    if (serverData->models && serverData->models->empty() && HasLocalRecords()) {
        engine::Log::Info("The server's copy holds no level records; the local records stay.");
        return SERVERCONFLICTRESULTS::LOCAL_DATA;
    }
    // The local records were rebuilt after a damaged save, so their counter says nothing.
    if (serverData->models && VTLGameData::instance->AwaitsServerCopy()) {
        engine::Log::Info(
            "The local progress was started afresh after a damaged save; the server's copy is taken.");
        return SERVERCONFLICTRESULTS::SERVER_DATA;
    }
    return localData->gamePlayCounter < serverData->gamePlayCounter ? SERVERCONFLICTRESULTS::SERVER_DATA
                                                                    : SERVERCONFLICTRESULTS::LOCAL_DATA;
}
