// The floor plan of the game's code. Every quoted #include of the tree is read and checked against
// it, so that no layer ever reaches up to one above it.
//
//   main.cpp           the program
//   app/               start-up sequence, service container's assembly, scene registration and
//                      assembly: the layer that wires everything together
//   screens/           home, level selection and its cells, settings panel, paging, developer scenes
//   gameplay/          level play, spots, hints, zoom, game-over, pause and tutorial panels
//   editor/            the marker editor: over core/, content/ and the button kit only
//   content/ online/   bundle loaders, data loader, migration / game server, sign-in, adverts,
//                      analytics; neither includes the other
//   screens/buttonkit/ the button kit: the press lock, the bounce and the object animations that
//                      gameplay/ and editor/ use too
//   core/              records and tables every subsystem shares (level records, image references,
//                      markers, the save file's form), data model, settings, sound, localisation,
//                      navigation, alerts, device-fit, and the service container, which only
//                      forward-declares the services that the start-up builds into it
//   engine/            our platform layer; it never includes game code
//
// tools/ (the build-time generators) may use engine/ and the record forms of core/ and content/;
// tests/, bench/ and fuzz/ exercise every layer and are not checked. A lower piece that must call a
// higher one does it through an interface or callback declared low and set from above.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The groups each group may include besides itself.
const std::map<std::string, std::set<std::string>> kMayInclude{
    {"engine", {}},
    {"core", {"engine"}},
    {"content", {"engine", "core"}},
    {"online", {"engine", "core"}},
    {"buttonkit", {"engine", "core"}},
    {"gameplay", {"engine", "core", "content", "online", "buttonkit"}},
    {"editor", {"engine", "core", "content", "buttonkit"}},
    {"screens", {"engine", "core", "content", "online", "buttonkit", "gameplay"}},
    {"app", {"engine", "core", "content", "online", "buttonkit", "gameplay", "screens", "editor"}},
    {"main", {"engine", "core", "content", "online", "buttonkit", "gameplay", "screens", "editor", "app"}},
    {"tools", {"engine", "core", "content"}},
};
const std::set<std::string> kUnchecked{"tests", "bench", "fuzz"};

// The group of a path relative to the root ("core/VTLGameData.h" is "core"); empty for a path
// outside every folder but main.cpp.
std::string GroupOf(const fs::path& relative) {
    auto first = relative.begin();
    if (first == relative.end()) return "";
    std::string top = first->string();
    if (std::next(first) == relative.end()) return top == "main.cpp" ? "main" : "";
    // The button kit sits inside screens/ to keep the folders of the layout, but is a layer below.
    if (top == "screens" && std::next(first)->string() == "buttonkit" &&
        std::next(first, 2) != relative.end())
        return "buttonkit";
    return top;
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Build folders and hidden folders hold no code of ours.
bool IsSkippedFolder(const std::string& name) {
    return name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0;
}

std::vector<fs::path> SourcesUnder(const fs::path& root) {
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && IsSkippedFolder(it->path().filename().string())) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && IsSource(it->path())) {
            found.push_back(fs::relative(it->path(), root));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// One line per include that runs against the plan: "core/A.h:3 includes content/B.h".
std::vector<std::string> Violations(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    for (const fs::path& file : SourcesUnder(root)) {
        const std::string group = GroupOf(file);
        if (kUnchecked.count(group)) continue;
        const auto rule = kMayInclude.find(group);
        if (rule == kMayInclude.end()) {
            violations.push_back(file.string() + " lies outside the floor plan");
            continue;
        }
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const fs::path target = match[1].str();
            // A bare file name is a neighbour in the same folder.
            if (!target.has_parent_path()) continue;
            const std::string targetGroup = GroupOf(target);
            if (targetGroup == group || rule->second.count(targetGroup)) continue;
            violations.push_back(file.string() + ":" + std::to_string(number) + " includes " +
                                 target.string());
        }
    }
    return violations;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

TEST(FloorPlanTest, NoIncludeOfTheTreeRunsAgainstThePlan) {
    const std::vector<std::string> violations = Violations(SPOTWELL_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << "Includes against the floor plan:\n" << Joined(violations);
}

class FloorPlanFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("floor-plan-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    fs::path root_;
};

TEST_F(FloorPlanFixture, ReportsEachIncludeThatReachesUpOrSideways) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/core/A.cpp", "core/B.h", false},
        {"core/A.cpp", "content/B.h", false},
        {"core/B.cpp", "screens/buttonkit/VTLButtonInput.h", false},
        {"content/A.cpp", "online/B.h", false},
        {"online/A.cpp", "content/B.h", false},
        {"editor/A.cpp", "gameplay/B.h", false},
        {"screens/buttonkit/VTLButtonInput.cpp", "screens/GalleryScene.h", false},
        {"gameplay/B.cpp", "app/B.h", false},
        {"app/A.cpp", "tests/B.h", false},
        {"gameplay/A.cpp", "screens/buttonkit/VTLProtectMultiInput.h", true},
        {"content/B.cpp", "core/B.h", true},
        {"screens/A.cpp", "gameplay/B.h", true},
        {"main.cpp", "app/B.h", true},
        {"tests/core/A_test.cpp", "app/B.h", true},
    };
    std::set<std::string> expected;
    for (const Case& c : cases) {
        Write(c.file, std::string("#include <vector>\n#include \"") + c.include + "\"\n");
        if (!c.allowed) expected.insert(std::string(c.file) + ":2 includes " + c.include);
    }
    const std::vector<std::string> found = Violations(root_);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected);
}

TEST_F(FloorPlanFixture, ReportsCodeInAFolderThePlanDoesNotName) {
    Write("extras/A.cpp", "");
    Write("build-debug/B.cpp", "#include \"app/C.h\"\n");
    Write("core/D.h", "#include \"D2.h\"\n");
    EXPECT_EQ(Violations(root_), std::vector<std::string>{"extras/A.cpp lies outside the floor plan"});
}

}  // namespace
