// The marker editor's way through the level catalogue: shows one picture at a time (both copies and
// its hint image), steps to the next or previous one, or to the one whose number is typed, and
// leaves the editor.
#pragma once

#include <string>
#include <vector>

#include "core/VTLImageRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

class ImageNavigator : public engine::Component {
  public:
    engine::Ref<engine::Image> topImage;
    engine::Ref<engine::Image> bottomImage;
    engine::Ref<engine::Image> imageHint;
    // Shows the 1-based position of the shown picture; a typed number names the picture a step starts from.
    engine::Ref<engine::InputField> levelInput;
    // Where refusals are shown to the developer.
    engine::Ref<engine::Text> messageText;
    // The catalogue, ordered by level.
    std::vector<VTLImageRef> imageRefs;
    // 0-based position of the shown picture in imageRefs.
    int index = 0;

    // Shows the picture at index. The markers are not touched.
    void LoadImage();
    std::string currentImageId() const;
    std::string currentImageName() const;
    engine::Image* CurrentHintImage() const { return imageHint.get(); }
    bool NextAvailable() const;

    // Save, then step to the next or previous picture and show its markers.
    void Clicked_Next();
    void Clicked_Prvious();
    void Clicked_ShowHideHint(bool value);
    // Saves and hands over to the game.
    void GotoGame();

    // A short line for the developer, also logged.
    void ShowMessage(const std::string& text);

  protected:
    void Awake() override;

  private:
    // Takes a typed level number as the current position; false (with a message) when it names no
    // picture of the catalogue.
    bool TakeTypedPosition();
    void Step(int by);
    int count() const { return static_cast<int>(imageRefs.size()); }
};
