// What every picture-bundle task loader does to its loading-screen widgets: show or hide them,
// show a progress, and name the task in progress.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Component;
class Slider;
class Text;
}  // namespace engine

// Shows or hides the widget's scene object; none is left alone.
void ShowWidget(engine::Component* widget, bool shown);
// "45.67%" in `text` (when there is one) and the value on `slider` (when there is one).
void ShowProgress(engine::Text* text, engine::Slider* slider, float progress);
// "45.67%" for 0.4567: the progress in percent with two decimals.
std::string FormatProgress(float progress);
// "Downloading...(2/3)" for the task at index 1 of 3.
std::string DownloadingText(int taskIndex, size_t taskCount);
