/*
 * Passes the configured text to the Firebase manager at start, and does nothing when there is no
 * manager.
 */
#include "online/VTLFirebaseLog.h"

#include "core/VTLGameSystem.h"
#include "online/VTLFireBaseManager.h"

void VTLFirebaseLog::Start() {
    VTLGameSystem& gameSystem = VTLGameSystem::Instance();
    if (gameSystem.fireBaseManager) gameSystem.fireBaseManager->LogScreen(log);
}
