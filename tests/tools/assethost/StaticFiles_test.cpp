#include "tools/assethost/StaticFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

namespace fs = std::filesystem;

TEST(StaticFiles, ResolvesOnlyRegularFilesInsideTheRoot) {
    TempDir temp;
    const fs::path root = temp.Path() / "root";
    WriteFile(root / "uploads/a.hd", "a");
    WriteFile(temp.Path() / "outside.txt", "secret");
    // A sibling whose name starts like the root must not pass a prefix test.
    WriteFile(temp.Path() / "root-other/b.hd", "b");
    fs::create_symlink(temp.Path() / "outside.txt", root / "link-out");
    fs::create_symlink(temp.Path() / "root-other", root / "dir-out");
    fs::create_symlink(root / "uploads/a.hd", root / "link-in");
    fs::create_symlink(temp.Path() / "nowhere", root / "dangling");

    const FaultInjector faults({});
    const StaticFiles files(fs::canonical(root), faults);
    struct Case {
        std::string path;
        PathCheck check;
    };
    const Case cases[] = {
        {"/uploads/a.hd", PathCheck::File},
        {"/uploads//./a.hd", PathCheck::File},
        {"/link-in", PathCheck::File},
        {"/uploads/missing.hd", PathCheck::Missing},
        {"/uploads", PathCheck::Missing},
        {"/", PathCheck::Missing},
        {"/dangling", PathCheck::Missing},
        {"/uploads/a.hd/more", PathCheck::Missing},
        {"/../outside.txt", PathCheck::Refused},
        {"/uploads/../uploads/a.hd", PathCheck::Refused},
        {"/uploads/..", PathCheck::Refused},
        {"//etc/passwd", PathCheck::Refused},
        {"relative.hd", PathCheck::Refused},
        {"", PathCheck::Refused},
        {std::string("/uploads/a.hd\0x", 16), PathCheck::Refused},
        {"/link-out", PathCheck::Refused},
        {"/dir-out/b.hd", PathCheck::Refused},
    };
    for (const Case& c : cases) {
        const ResolvedPath resolved = files.Resolve(c.path);
        EXPECT_EQ(resolved.check, c.check) << c.path;
        if (resolved.check == PathCheck::File) {
            EXPECT_EQ(resolved.file, fs::canonical(root / "uploads/a.hd"));
        }
    }
}

}  // namespace
}  // namespace assethost::test
