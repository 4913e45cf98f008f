/*
 * Opens the generated first picture bundle on the first call and keeps it in a static, so that
 * later calls share it.
 */
#include "tests/gameplay/GamePlayTestBed.h"

#include "engine/bundle/ContentBundle.h"

namespace gameplaytest {

std::shared_ptr<engine::ContentBundle> FirstBundle() {
    static std::shared_ptr<engine::ContentBundle> bundle = [] {
        std::string error;
        return engine::ContentBundle::OpenFile(
            std::filesystem::path(SPOTWELL_CONTENT_DIR) / "packaged/AssetBundles/Android/firstload.hd",
            error);
    }();
    return bundle;
}

}  // namespace gameplaytest
