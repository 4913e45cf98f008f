// A colour-coded hint image, loaded as the editor loads it and turned into markers by the editor's
// generator, run on the main loop to its end.
#include <optional>

#include "editor/VTLTestTextureCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/Runner.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fuzz/FuzzSupport.h"

namespace {

// One engine for the whole run, as in the game; each input gets objects of its own.
struct Bed {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    static Bed bed;
    const engine::TexturePtr texture =
        engine::Texture::Load(fuzz::ScratchFile("hint.png", {data, size}).string());
    if (!texture) return 0;
    engine::GameObject& hint = bed.engine.CreateObject("Hint");
    hint.AddComponent<engine::RectTransform>().SetSizeDelta({1080, 540});
    engine::Image& image = hint.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromTexture(texture));
    engine::GameObject& generatorObject = bed.engine.CreateObject("Generator");
    VTLTestTextureCheck& generator = generatorObject.AddComponent<VTLTestTextureCheck>();
    bool done = false;
    generator.StartCoroutine(generator.PreparePixelsAndStartChecking(
        engine::RefTo(&image), [&done](const std::vector<MarkerInfo>&) { done = true; }));
    bed.runner.RunUntil([&done] { return done; }, 600);
    bed.engine.Destroy(hint);
    bed.engine.Destroy(generatorObject);
    bed.runner.Step();
    return 0;
}
