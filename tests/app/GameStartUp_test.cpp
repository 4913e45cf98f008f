// The game's settings as the three layers define them: each key has one definition, so its check
// holds whatever order the layers define in.
#include "app/GameStartUp.h"

#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "content/BundlePlatform.h"
#include "core/CoreServices.h"
#include "engine/io/Settings.h"
#include "online/OnlinePlatform.h"
#include "tests/engine/io/TempFolder.h"

namespace {

// Every round starts from a fresh Settings object, defines the three layers in another order and
// expects the same refusal, so no layer may depend on being defined first or last.
TEST(GameSettings, AMissingCertificateAuthorityFileIsRefusedWhateverTheLayersDefinitionOrder) {
    engine::testing::TempFolder folder;
    const std::string absent = (folder.Path() / "absent.pem").string();
    using Define = void (*)(engine::Settings&);
    const std::array<Define, 3> layers{&CoreServices::DefineSettings, &BundlePlatform::DefineSettings,
                                       &OnlinePlatform::DefineSettings};
    engine::testing::WriteText(folder.Path() / "settings.json", "{}");
    // next_permutation returns false once it passes the last ordering, so starting from the sorted
    // 0, 1, 2 covers all six orders. A failure prints its order, such as 102 for bundle, core,
    // online.
    std::array<size_t, 3> order{0, 1, 2};
    do {
        engine::Settings settings;
        for (const size_t layer : order) layers[layer](settings);
        engine::LaunchOptions options;
        options.settingsFile = (folder.Path() / "settings.json").string();
        options.settings = {{CoreServices::CA_FILE_SETTING, absent}};
        // The file holds an empty object and the lookup finds nothing for any name, which leaves
        // the launch options as the one source of the absent path.
        settings.Load(options, [](const std::string&) { return std::nullopt; });
        const auto refusals = settings.Refusals();
        EXPECT_TRUE(std::ranges::any_of(refusals,
                                        [&](const std::string& refusal) {
                                            return refusal.find("the file '" + absent +
                                                                "' does not exist.") != std::string::npos;
                                        }))
            << order[0] << order[1] << order[2];
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
