/*
 * The field index is the position from which the sprite paths, the object names, the number in the
 * input field and the id used by MarkerManager are derived. A step takes over a typed number,
 * saves, moves index by one, loads that picture and then has the markers rebuilt. Saver and
 * MarkerManager are looked up on this same object, and a missing one is skipped, as are missing
 * images and texts.
 */
#include "editor/ImageNavigator.h"

#include <charconv>
#include <optional>

#include "core/PackagedSprites.h"
#include "core/VTLGameData.h"
#include "editor/EditorExit.h"
#include "editor/MarkerManager.h"
#include "editor/Saver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

// An integer in the text, blanks around it allowed; none for anything else.
std::optional<long long> ParseInteger(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes no leading plus, so it is stepped over here: " +7 " gives 7.
    if (*begin == '+') ++begin;
    long long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Both checks are needed: the error covers text without digits and values too large for long
    // long, while stop catches trailing characters, as in "7a".
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void ShowSprite(engine::Image* image, engine::SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

void ImageNavigator::Awake() {
    if (VTLGameData::instance) imageRefs = VTLGameData::instance->imageRefs;
    LoadImage();
}

void ImageNavigator::LoadImage() {
    // An empty catalogue ends here too, since index 0 is not below a count of 0.
    if (index < 0 || index >= count()) {
        ShowMessage("The level catalogue has no pictures to show.");
        return;
    }
    if (engine::InputField* input = levelInput.get()) input->SetText(std::to_string(index + 1));
    if (engine::Text* line = messageText.get()) line->SetText("");
    const VTLImageRef& row = imageRefs[static_cast<size_t>(index)];
    const std::string folder = "Images/" + row.imgSource + ".com/" + row.imgNameRef;
    ShowSprite(topImage.get(), PackagedSprites::Load(engine(), folder + "a"));
    ShowSprite(bottomImage.get(), PackagedSprites::Load(engine(), folder + "b"));
    // The picture's id becomes the object name because Saver reads a row's id from an object's
    // name, not from index.
    if (topImage) topImage->gameObject().name = row.imgNameRef;
    if (bottomImage) bottomImage->gameObject().name = row.imgNameRef;
    ShowSprite(imageHint.get(), PackagedSprites::Load(engine(), "ImageHints/" + row.imgNameRef + "-hint"));
}

std::string ImageNavigator::currentImageId() const {
    return index >= 0 && index < count() ? imageRefs[static_cast<size_t>(index)].imgNameRef : std::string();
}

std::string ImageNavigator::currentImageName() const { return currentImageId(); }

bool ImageNavigator::NextAvailable() const { return index < count() - 1; }

void ImageNavigator::Clicked_Next() {
    // The typed number is only the starting point: with 10 typed, index becomes 9, and the step
    // then shows picture 11.
    if (!TakeTypedPosition()) return;
    if (index < count() - 1) Step(+1);
}

void ImageNavigator::Clicked_Prvious() {
    if (!TakeTypedPosition()) return;
    if (index > 0) Step(-1);
}

bool ImageNavigator::TakeTypedPosition() {
    const engine::InputField* input = levelInput.get();
    if (!input) return true;
    const std::optional<long long> typed = ParseInteger(input->text());
    // With an empty catalogue no number passes, as none is both at least 1 and at most 0.
    if (typed && *typed >= 1 && *typed <= count()) {
        index = static_cast<int>(*typed - 1);
        return true;
    }
    ShowMessage("\"" + input->text() + "\" is not a level: type a number from 1 to " +
                std::to_string(count()) + ".");
    // The field shows the picture still on screen again.
    if (engine::InputField* field = levelInput.get()) field->SetText(std::to_string(index + 1));
    return false;
}

void ImageNavigator::Step(int by) {
    // Saved first, so the markers are filed under the picture still shown.
    if (Saver* saver = gameObject().GetComponent<Saver>()) saver->Clicked_Save();
    // The index must change before both calls below, because LoadImage and ResetMarker each read
    // the picture from it.
    index += by;
    LoadImage();
    if (MarkerManager* manager = gameObject().GetComponent<MarkerManager>()) manager->ResetMarker();
}

void ImageNavigator::Clicked_ShowHideHint(bool value) {
    if (engine::Image* hint = imageHint.get()) hint->gameObject().SetActive(value);
}

// The game has no scene of its own for the level grid: it is the first panel of "GamePlay".
void ImageNavigator::GotoGame() { EditorExit::LeaveEditor(gameObject(), EditorExit::GAME_PLAY_SCENE); }

void ImageNavigator::ShowMessage(const std::string& text) {
    engine::Log::Info(text);
    if (engine::Text* line = messageText.get()) line->SetText(text);
}
