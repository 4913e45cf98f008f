/*
 * Turns a loader's progress and task position into loading-screen texts and widget states, keeping
 * no state of its own.
 */
#include "content/LoaderWidgets.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void ShowWidget(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

void ShowProgress(engine::Text* text, engine::Slider* slider, float progress) {
    if (!text) return;
    text->SetText(FormatProgress(progress));
    if (slider) slider->SetValue(progress);
}

std::string FormatProgress(float progress) {
    // The progress is not clamped, so 1.5 reads "150.00%"; snprintf would cut a longer text to fit
    // the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(progress) * 100.0);
    return text;
}

std::string DownloadingText(int taskIndex, size_t taskCount) {
    return "Downloading...(" + std::to_string(taskIndex + 1) + "/" + std::to_string(taskCount) + ")";
}
