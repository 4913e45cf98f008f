/*
 * Gives each task its own scene object and helper, but runs the helper's download routine as a
 * coroutine of the loader itself.
 */
#include "content/VTLCacheLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::Event<const DoneTaskTable&> VTLCacheLoader::DoneLoadFromCache;

void VTLCacheLoader::StartHelper(const DownloadTaskInfo& task) {
    engine::GameObject& object = engine().CreateObject("VTLCacheLoaderHelper");
    auto& helper = object.AddComponent<VTLCacheLoaderHelper>();
    StartCoroutine(helper.LoadFromCacheWithUrl(task.url, task.version));
}
