// Checks the content the build generated (under SPOTWELL_CONTENT_DIR): the tables, both copies of every
// picture against their markers, the hint images, the thumbnails and the two picture bundles.
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "content/MarkerSpace.h"
#include "tests/support/ReadWholeFile.h"
#include "tools/levelgen/Image.h"
#include "tools/levelgen/PngFile.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The path comes from the build as a macro, so the tests read the generated folder in place. The
// packaged tree and the host tree are both below it, and the last test compares the two.
const fs::path kContent = SPOTWELL_CONTENT_DIR;
const fs::path kPackaged = kContent / "packaged";

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    return testsupport::ReadWholeFile<std::vector<uint8_t>>(path);
}

std::string ReadText(const fs::path& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// A decode failure is recorded with EXPECT because ASSERT needs a function returning void. The
// image is returned even then, so callers check its size before they index pixels.
Image ReadPng(const fs::path& path) {
    Image image;
    std::string error;
    EXPECT_TRUE(DecodePng(ReadBytes(path), image, error)) << path << ": " << error;
    return image;
}

// A marker as the pixel region level play and the editor will use.
struct MarkerArea {
    // 0 is a circle measured by radius; any other value is a box measured by w and h. The loader
    // fills both sets of measures whatever the type is.
    int type = 0;
    double cx = 0, cy = 0, radius = 0, w = 0, h = 0;

    // Edges count as inside. Callers pass pixel centres, so a box with cx 150 and w 300 takes
    // column 0 (149.5 from the centre) up to column 299, but not column 300 (150.5 away).
    bool Contains(double x, double y) const {
        if (type == 0) return std::hypot(x - cx, y - cy) <= radius;
        return std::abs(x - cx) <= w / 2 && std::abs(y - cy) <= h / 2;
    }
    // These four give the bounding box. For a circle it may have negative coordinates or reach
    // beyond the picture.
    double Left() const { return cx - (type == 0 ? radius : w / 2); }
    double Right() const { return cx + (type == 0 ? radius : w / 2); }
    double Top() const { return cy - (type == 0 ? radius : h / 2); }
    double Bottom() const { return cy + (type == 0 ? radius : h / 2); }
};

struct Level {
    int level = 0;
    std::string name;
    std::string source;
    std::vector<MarkerArea> markers;
};

// The tiny reader of our bundle format: the manifest and the stored files of one archive.
struct Bundle {
    ordered_json manifest;
    std::map<std::string, std::vector<uint8_t>> files;
    // Names of the entries packed with any method other than plain storing.
    std::set<std::string> deflated;

    // Failures are recorded and reading goes on where it can. If the archive does not open or has
    // no manifest, the manifest stays null, and at() on it throws in the calling test.
    static Bundle Read(const fs::path& path) {
        Bundle b;
        int code = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
        if (!archive) {
            ADD_FAILURE() << "cannot open " << path;
            return b;
        }
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
            std::vector<uint8_t> data(st.size);
            zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            if (!f || zip_fread(f, data.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
                ADD_FAILURE() << "cannot read " << st.name << " in " << path;
            }
            if (f) zip_fclose(f);
            // libzip unpacks a compressed entry while reading it, so the bytes in files look the
            // same either way. The method has to be noted here for the test to see it.
            if (st.comp_method != ZIP_CM_STORE) b.deflated.insert(st.name);
            b.files[st.name] = std::move(data);
        }
        zip_close(archive);
        const auto manifest = b.files.find("manifest.json");
        if (manifest == b.files.end()) {
            ADD_FAILURE() << path << " has no manifest.json";
        } else {
            b.manifest = ordered_json::parse(manifest->second.begin(), manifest->second.end());
        }
        return b;
    }
};

class LevelgenContent : public ::testing::Test {
  protected:
    // Runs once before the tests of the suite, which then share levels_ and only read it. Markers
    // are gathered by image name first, because the two tables are joined on that name and not on
    // row position.
    static void SetUpTestSuite() {
        ASSERT_TRUE(fs::exists(kPackaged / "FileRef" / "marker.json"))
            << "no generated content in " << kContent << "; build the levelgen-content target first";
        const auto refs = ordered_json::parse(ReadText(kPackaged / "FileRef" / "imageref.json"));
        const auto markers = ordered_json::parse(ReadText(kPackaged / "FileRef" / "marker.json"));
        std::map<std::string, std::vector<MarkerArea>> byName;
        for (const auto& row : markers) {
            std::vector<MarkerArea> areas;
            for (const auto& m : row.at("markerInfos")) {
                MarkerArea a;
                a.type = m.at("markerType").get<int>();
                const auto& pos = m.at("anchorPos");
                // The table counts from the picture's centre with y up, while the tests need
                // pixels from the top left with y down. An anchor of (-10, 40) becomes the pixel
                // point (530, 320).
                const engine::Vector2 centre = MarkerSpace::PixelFromAnchor(
                    {pos.at("x").get<float>(), pos.at("y").get<float>(), pos.at("z").get<float>()});
                a.cx = centre.x;
                a.cy = centre.y;
                a.radius = m.at("radius").get<double>();
                // The key is spelled this way in the generated table and has to match it exactly.
                a.w = m.at("squre").at("x").get<double>();
                a.h = m.at("squre").at("y").get<double>();
                areas.push_back(a);
            }
            byName[row.at("imageId").get<std::string>()] = areas;
        }
        for (const auto& row : refs) {
            Level l{row.at("level").get<int>(),
                    row.at("imgNameRef").get<std::string>(),
                    row.at("imgSource").get<std::string>(),
                    {}};
            // A name without a marker row gets an empty list here instead of an error; the marker
            // count in the first test then catches it.
            l.markers = byName[l.name];
            levels_.push_back(l);
        }
    }

    // Runs check(level) for every level on a few threads; check reports through gtest assertions.
    template <typename Check>
    static void ForEachLevel(Check check) {
        // The threads draw level indexes from this one counter, so an index is handed out once and
        // a slow level does not hold up the others.
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least
        // two workers.
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned t = 0; t < n; ++t) {
            // The check is shared by reference between the threads, so it must not change state
            // outside its own call without locking. A failed ASSERT inside it leaves only that
            // call, and the worker goes on with the next level.
            workers.emplace_back([&] {
                for (size_t i = next++; i < levels_.size(); i = next++) check(levels_[i]);
            });
        }
        // The workers refer to next and check on this stack frame, so they must end before the
        // function returns.
        for (auto& w : workers) w.join();
    }

    // For spot002 from inkwell, copy 'a' gives Images/inkwell.com/spot002a.png.
    static fs::path PicturePath(const Level& l, char copy) {
        return kPackaged / "Images" / (l.source + ".com") / (l.name + copy + ".png");
    }

    static std::vector<Level> levels_;
};

std::vector<Level> LevelgenContent::levels_;

TEST_F(LevelgenContent, TablesListAtLeastSixtyLevelsWithFiveMarkersEach) {
    ASSERT_GE(levels_.size(), 60u);
    const auto markers = ordered_json::parse(ReadText(kPackaged / "FileRef" / "marker.json"));
    // Fatal, because the loop below uses the index of a level to pick its row in this table as
    // well.
    ASSERT_EQ(markers.size(), levels_.size());
    std::set<std::string> names;
    for (size_t i = 0; i < levels_.size(); ++i) {
        // Level n must sit at index n - 1; the bundle test relies on this to find a level by its
        // number.
        EXPECT_EQ(levels_[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(levels_[i].markers.size(), 5u) << levels_[i].name;
        EXPECT_FALSE(levels_[i].source.empty());
        names.insert(levels_[i].name);
        std::vector<std::string> keys;
        // ordered_json keeps the keys as the file has them, so this compares their order too. A
        // plain json object would sort them.
        for (const auto& [key, value] : markers[i].at("markerInfos").at(0).items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"markerType", "radius", "squre", "localPos", "anchorPos"}));
        EXPECT_EQ(markers[i].at("markerInfos").at(0).at("localPos"),
                  markers[i].at("markerInfos").at(0).at("anchorPos"));
    }
    // A repeated name would leave the set smaller than the list.
    EXPECT_EQ(names.size(), levels_.size());
    const std::string text = ReadText(kPackaged / "FileRef" / "marker.json");
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << "the table is written unindented";
    // This looks at the raw text, since 37 and 37.0 read as the same double once parsed. A number
    // runs from its key to the next comma or brace and needs a point or an exponent: 37.0 and
    // 1e-07 pass, 37 fails.
    for (const std::string key : {"\"radius\":", "\"x\":", "\"y\":", "\"z\":"}) {
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            const size_t start = at + key.size(), end = text.find_first_of(",}", start);
            const std::string number = text.substr(start, end - start);
            EXPECT_NE(number.find_first_of(".e"), std::string::npos) << "float written as " << key << number;
        }
    }
}

TEST_F(LevelgenContent, CopiesDifferOnlyInsideTheirMarkersAndInEachOfThem) {
    ForEachLevel([](const Level& l) {
        const Image a = ReadPng(PicturePath(l, 'a')), b = ReadPng(PicturePath(l, 'b'));
        // The sizes are fatal checks because the loop reads the same coordinates from both copies.
        ASSERT_EQ(a.width, MarkerSpace::PICTURE_WIDTH) << l.name;
        ASSERT_EQ(a.height, MarkerSpace::PICTURE_HEIGHT) << l.name;
        ASSERT_EQ(b.width, a.width);
        ASSERT_EQ(b.height, a.height);
        std::vector<int> changed(l.markers.size(), 0);
        int outside = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                if (a.SamePixel(b, x, y)) continue;
                bool inside = false;
                for (size_t k = 0; k < l.markers.size(); ++k) {
                    // The pixel is judged by its centre. There is no break after a hit, so a pixel
                    // lying in two markers counts as a change for both.
                    if (l.markers[k].Contains(x + 0.5, y + 0.5)) {
                        ++changed[k];
                        inside = true;
                    }
                }
                outside += inside ? 0 : 1;
            }
        }
        EXPECT_EQ(outside, 0) << l.name << " differs outside its markers";
        for (size_t k = 0; k < changed.size(); ++k) EXPECT_GT(changed[k], 300) << l.name << " marker " << k;
        // A circle marker is the circle around its area, which may reach past the picture's edge.
        for (const MarkerArea& m : l.markers) {
            // A circle needs only its centre in the picture, while a box must fit entirely. An
            // area of 168 by 168 in the corner gives a circle centred on 84 with radius 119, whose
            // left edge is at -35.
            const bool inside = m.type == 0 ? (m.cx > 0 && m.cx < a.width && m.cy > 0 && m.cy < a.height)
                                            : (m.Left() >= 0 && m.Right() <= a.width && m.Top() >= 0 &&
                                               m.Bottom() <= a.height);
            EXPECT_TRUE(inside) << l.name;
        }
    });
}

TEST_F(LevelgenContent, MarkerSpotsOfALevelDoNotOverlap) {
    for (const Level& l : levels_) {
        for (size_t i = 0; i < l.markers.size(); ++i) {
            for (size_t j = i + 1; j < l.markers.size(); ++j) {
                const MarkerArea &p = l.markers[i], &q = l.markers[j];
                // Two boxes are apart when they are separated along at least one axis; touching
                // edges count as apart.
                const bool apart = p.Right() <= q.Left() || q.Right() <= p.Left() || p.Bottom() <= q.Top() ||
                                   q.Bottom() <= p.Top();
                // Used only when both markers are circles: their centres must then be at least two
                // spot radii apart, whatever their own radii are. A pair with a box in it is
                // judged by the bounding boxes above.
                const double reach = (p.type == 0 ? MarkerSpace::CIRCLE_SPOT_RADIUS : 0) +
                                     (q.type == 0 ? MarkerSpace::CIRCLE_SPOT_RADIUS : 0);
                EXPECT_TRUE(p.type == 0 && q.type == 0 ? std::hypot(p.cx - q.cx, p.cy - q.cy) >= reach
                                                       : apart)
                    << l.name << " markers " << i << " and " << j;
            }
        }
    }
}

TEST_F(LevelgenContent, HintImagesHoldExactlyFiveColoursWithASpotOnEachMarker) {
    ForEachLevel([](const Level& l) {
        const Image hint = ReadPng(kPackaged / "ImageHints" / (l.name + "-hint.png"));
        ASSERT_EQ(hint.channels, 4) << l.name;
        ASSERT_EQ(hint.width, MarkerSpace::PICTURE_WIDTH);
        ASSERT_EQ(hint.height, MarkerSpace::PICTURE_HEIGHT);
        std::set<uint32_t> rgb;
        std::map<uint32_t, std::vector<std::pair<int, int>>> opaque;
        for (int y = 0; y < hint.height; ++y) {
            for (int x = 0; x < hint.width; ++x) {
                const uint8_t* p = hint.At(x, y);
                // Colour without alpha, packed as red, green, blue: (255, 128, 0) gives 0xFF8000.
                const uint32_t key = (p[0] << 16) | (p[1] << 8) | p[2];
                // Transparent pixels are counted here too, so their hidden colour must also be one
                // of the five. A black transparent background would make a sixth.
                rgb.insert(key);
                EXPECT_TRUE(p[3] == 0 || p[3] == 255) << l.name;
                if (p[3] == 255) opaque[key].push_back({x, y});
            }
        }
        EXPECT_EQ(rgb.size(), 5u) << l.name;
        ASSERT_EQ(opaque.size(), 5u) << l.name;
        for (const auto& [colour, pixels] : opaque) {
            // The limits start at opposite ends, so the first pixel sets both.
            int minX = hint.width, maxX = -1;
            for (const auto& [x, y] : pixels) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
            // Counts the pixels in the outermost columns. Two or more are wanted on either side,
            // so a spot that ends in a single-pixel tip fails.
            int leftTall = 0, rightTall = 0;
            for (const auto& [x, y] : pixels) {
                leftTall += x == minX;
                rightTall += x == maxX;
            }
            EXPECT_GE(leftTall, 2) << l.name;
            EXPECT_GE(rightTall, 2) << l.name;
            // maxX is the index of the last column and its right edge is one further: columns 10
            // to 19 have their centre at 15.
            const double cx = (minX + maxX + 1) / 2.0;
            // Only the horizontal centre is compared, and it must be less than one pixel off.
            const bool onAMarker = std::any_of(l.markers.begin(), l.markers.end(), [&](const MarkerArea& m) {
                return std::abs(m.cx - cx) < 1.0;
            });
            EXPECT_TRUE(onAMarker) << l.name << " spot of colour " << colour;
        }
    });
}

TEST_F(LevelgenContent, EveryPictureHasAThumbnail) {
    for (const Level& l : levels_) {
        // Thumbnails carry the name of copy a; none is looked for under b.
        const Image thumb = ReadPng(kPackaged / "Thumbnails" / (l.source + ".com") / (l.name + "a.png"));
        EXPECT_EQ(thumb.width, 270) << l.name;
        EXPECT_EQ(thumb.height, 180) << l.name;
    }
}

TEST_F(LevelgenContent, BundlesHoldBothCopiesStoredAndTheHostServesTheSameFiles) {
    const fs::path dir = kPackaged / "AssetBundles" / "Android";
    // Both limits are inclusive. Levels 1 to 30 belong to the first bundle and the rest to the
    // second, whose upper limit is just a number beyond the level count.
    for (const auto& [file, first, last] :
         {std::tuple{"firstload.hd", 1, 30}, std::tuple{"images.hd", 31, 100000}}) {
        SCOPED_TRACE(file);
        const Bundle bundle = Bundle::Read(dir / file);
        EXPECT_EQ(bundle.manifest.at("format"), "spotwell-bundle");
        EXPECT_EQ(bundle.manifest.at("version"), 1);
        std::vector<std::string> expected, listed;
        for (const Level& l : levels_) {
            if (l.level < first || l.level > last) continue;
            expected.push_back(l.name + "a");
            expected.push_back(l.name + "b");
        }
        for (const auto& asset : bundle.manifest.at("assets")) {
            const std::string name = asset.at("name");
            listed.push_back(name);
            EXPECT_EQ(asset.at("type"), "Sprite");
            EXPECT_EQ(asset.at("file"), name + ".png");
            EXPECT_FALSE(bundle.deflated.count(name + ".png")) << name << " is compressed";
            const auto stored = bundle.files.find(name + ".png");
            // Fatal, because the iterator is dereferenced below.
            ASSERT_NE(stored, bundle.files.end()) << name;
            // Characters 4 to 6 of the name are the level number: spot031a gives 31 and so index
            // 30. This needs a four-letter prefix and three digits. The last character picks the
            // copy.
            const Level& l = levels_[static_cast<size_t>(std::stoi(name.substr(4, 3))) - 1];
            EXPECT_EQ(stored->second, ReadBytes(PicturePath(l, name.back()))) << name;
        }
        // Compares order as well as content: levels ascending, a before b, with nothing missing or
        // listed twice.
        EXPECT_EQ(listed, expected);
        // Both version folders on the host must hold the same bytes as the packaged bundle.
        for (const char* version : {"version1.0.1", "version1.0.0"}) {
            EXPECT_EQ(ReadBytes(kContent / "host" / "uploads" / "assetbundles" / "android" / version / file),
                      ReadBytes(dir / file))
                << version;
        }
    }
}

}  // namespace
}  // namespace levelgen
