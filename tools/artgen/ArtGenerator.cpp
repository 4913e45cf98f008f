// Generates the interface art and sounds into the content folder.
#include "tools/artgen/ArtGenerator.h"

#include <system_error>
#include <vector>

#include "tools/artgen/AdCreatives.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/Manifest.h"
#include "tools/artgen/SoundCatalog.h"
#include "tools/artgen/SpriteCatalog.h"
#include "tools/artgen/SpriteRenderer.h"
#include "tools/artgen/Wav.h"

namespace artgen {

namespace {

// Content is generated in three steps, sprites, sounds and adverts, joined with && so that the
// first failure skips the rest. The steps share one GenerateResult: a failing step leaves its
// message there, and the sprite and sound counters show how many of those files were written
// before it. Both writers here make their folder first, then build a catalogue and write one file
// per entry. Files already written stay on disk after a failure.
bool MakeFolder(const std::filesystem::path& folder, GenerateResult& result) {
    std::error_code error;
    // A folder that already exists passes, since create_directories reports no error for it.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        result.error = "Cannot create folder " + folder.string();
        return false;
    }
    return true;
}

bool WriteSprites(const GenerateOptions& options, GenerateResult& result) {
    std::filesystem::path folder = UiFolder(options.contentDir);
    if (!MakeFolder(folder, result)) return false;
    SpriteList sprites = BuildSpriteCatalog();
    std::vector<SurfacePtr> surfaces;
    // These entries hold bare pointers into `sprites` and `surfaces`, so both must stay alive and
    // `sprites` must not change until the contact sheet is written.
    std::vector<RenderedSprite> rendered;
    for (const Sprite& sprite : sprites) {
        SurfacePtr surface = RenderSprite(sprite);
        std::filesystem::path file = folder / (sprite.name + ".png");
        if (!WritePng(surface.get(), file)) {
            result.error = "Cannot write sprite " + file.string();
            return false;
        }
        // The pointer is taken before the next line moves the surface into `surfaces`, its owner
        // from then on.
        rendered.push_back({&sprite, surface.get()});
        surfaces.push_back(std::move(surface));
        ++result.sprites;
    }
    // The manifest comes after the pictures, so none is written when a picture fails.
    if (!WriteManifest(folder / "manifest.json", sprites)) {
        result.error = "Cannot write " + (folder / "manifest.json").string();
        return false;
    }
    if (options.contactSheet && !WriteContactSheet(*options.contactSheet, rendered)) {
        result.error = "Cannot write contact sheet " + options.contactSheet->string();
        return false;
    }
    return true;
}

bool WriteSounds(const GenerateOptions& options, GenerateResult& result) {
    std::filesystem::path folder = SoundsFolder(options.contentDir);
    if (!MakeFolder(folder, result)) return false;
    for (const SoundSpec& sound : BuildSoundCatalog()) {
        std::filesystem::path file = folder / (sound.name + ".wav");
        // Each sound is made just before it is written, so the samples of only one are held at a
        // time.
        if (!WriteWav(file, sound.make())) {
            result.error = "Cannot write sound " + file.string();
            return false;
        }
        ++result.sounds;
    }
    return true;
}

}  // namespace

std::filesystem::path UiFolder(const std::filesystem::path& contentDir) {
    return contentDir / "packaged" / "UI";
}

std::filesystem::path SoundsFolder(const std::filesystem::path& contentDir) {
    return contentDir / "packaged" / "Sounds";
}

GenerateResult GenerateContent(const GenerateOptions& options) {
    GenerateResult result;
    result.ok = WriteSprites(options, result) && WriteSounds(options, result) &&
                WriteAdCreatives(options.contentDir, result.error);
    return result;
}

}  // namespace artgen
