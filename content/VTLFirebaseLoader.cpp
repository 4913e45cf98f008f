/*
 * Runs each task on a new scene object whose helper carries out the download, after refreshing the
 * description text, if there is one, from the completed count and list size.
 */
#include "content/VTLFirebaseLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::Event<const DoneTaskTable&> VTLFirebaseLoader::DoneLoadFromFirebase;

void VTLFirebaseLoader::StartHelper(const DownloadTaskInfo& task) {
    if (textDescription) textDescription->SetText(DownloadingText(completedTaskCounter, tasks.size()));
    engine::GameObject& object = engine().CreateObject("VTLFirebaseLoaderHelper");
    auto& helper = object.AddComponent<VTLFirebaseLoaderHelper>();
    helper.LoadFromFirebase(task.url, task.version);
}
