/*
 * Runs a progress pull from its first checks to one closing event. PullDataFromServer tests the
 * connection, the sign-in and the stored user in that order, then hands the request to the parsing
 * service, whose answer arrives in GetDataFromServerCallBack. There the copy is screened before
 * the resolver compares it with the local records, and the winner is either saved locally or
 * pushed. Each path through the callback raises exactly one of the two static events.
 */
#include "online/VTLDataServerService.h"

#include "core/CoreServices.h"
#include "core/ServerCopyCheck.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "online/VTLFacebookService.h"
#include "online/VTLResolveConflictFromServer.h"
#include "online/VTLServerParsingService.h"

engine::Event<> VTLDataServerService::onCompleted;
engine::Event<> VTLDataServerService::onFialed;

namespace {

// An event without subscribers is skipped, so a pull can end with nobody listening.
void Raise(const engine::Event<>& event) {
    if (event.HasSubscribers()) event.Raise();
}

}  // namespace

VTLDataServerService::VTLDataServerService(VTLGameSystem& gameSystem)
    : gameSystem_(gameSystem), _serverParsingService(gameSystem.serverParsingService) {}

void VTLDataServerService::PullDataFromServer() {
    if (!CoreServices::Reachability(gameSystem_.engine()).IsReachable()) {
        engine::Log::Info("Pulling data failed there is no internet connection");
        return Raise(onFialed);
    }
    if (!gameSystem_.facebookService || !gameSystem_.facebookService->IsUserLogin()) {
        engine::Log::Info("Pulling data failed because user not yet login");
        return Raise(onFialed);
    }
    const std::shared_ptr<VTLFacebookUser> user = VTLGameData::instance->facebookUser();
    VTLServerParsingService* client = _serverParsingService.get();
    if (!user || !client) {
        engine::Log::Info("Pulling data failed because user not yet login");
        return Raise(onFialed);
    }
    // Absent user fields travel as empty strings. The completion captures this service, so the
    // service must outlive the request.
    client->ValidateTokenAndGetDataFromServer(
        user->userId.value_or(""), user->userName.value_or(""), user->email.value_or(""),
        [this](std::shared_ptr<VTLData> results) { GetDataFromServerCallBack(std::move(results)); });
}

void VTLDataServerService::GetDataFromServerCallBack(std::shared_ptr<VTLData> results) {
    // A copy that could not be the game's own save is as good as no reply: the server is not trusted
    // with records that would replace the player's.
    if (results) {
        // A refused copy is set to null and so takes the same path as an empty reply, sign-out
        // included.
        if (const std::optional<std::string> fault =
                ServerCopyFault(*results, VTLGameData::instance->imageRefs)) {
            engine::Log::Error("The server's copy of the progress is refused: " + *fault);
            results = nullptr;
        }
    }
    if (results) {
        VTLResolveConflictFromServer resolver;
        if (resolver.FindConflict(results) == SERVERCONFLICTRESULTS::SERVER_DATA) {
            // A winning copy without a level list would leave the save as it is while reporting
            // success; the pull fails instead and the local save stays untouched.
            if (!results->models) {
                engine::Log::Error("The server's copy of the progress holds no level list.");
                return Raise(onFialed);
            }
            VTLGameData::instance->SetAwaitsServerCopy(false);
            VTLGameData::instance->SaveLocalFromData(*results);
            engine::Log::Info("Result : Take server data");
        } else {
            engine::Log::Info("Result : Take local data");
            VTLGameData::instance->SetAwaitsServerCopy(false);
            VTLGameData::instance->PushDataToServer();
        }
        Raise(onCompleted);
        engine::Log::Info("Pulling data successfully!");
        return;
    }
    // A missing or refused copy also signs the player out, before onFialed is raised. The failure
    // for an absent level list returns earlier and leaves the sign-in alone.
    if (gameSystem_.facebookService && gameSystem_.facebookService->IsUserLogin())
        gameSystem_.facebookService->PerformFacebookLogout();
    engine::Log::Info("Pulling data failed because there is no data return!");
    Raise(onFialed);
}
