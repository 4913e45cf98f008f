/*
 * Gives the task's helper a scene object of its own, but runs the helper's routine as a coroutine
 * of this loader.
 */
#include "content/VTLStreamingLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::Event<const DoneTaskTable&> VTLStreamingLoader::DoneLoadFromStreaming;

void VTLStreamingLoader::StartHelper(const DownloadTaskInfo& task) {
    engine::GameObject& object = engine().CreateObject("VTLStreamingLoaderHelper");
    auto& helper = object.AddComponent<VTLStreamingLoaderHelper>();
    StartCoroutine(helper.LoadFromStreamingWithUrl(task.url));
}
