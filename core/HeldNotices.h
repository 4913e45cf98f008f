// Messages the player must read once, about the save: held until a scene that shows alerts is
// running (a damaged save is found while the loading scene, which has none, is up), then shown as
// alerts with an OK button. The text is looked up when it is shown, in the language of that moment.
#pragma once

#include <string>
#include <vector>

#include "core/SpecialTagReplacer.h"

class HeldNotices {
  public:
    // The localised text of `tag`, with each placeholder replaced.
    void Hold(std::string tag, std::vector<SpecialTagReplacer> placeholders);
    // Shows what is held once the running scene shows alerts; called every frame.
    void ShowWhenPossible();

  private:
    struct Notice {
        std::string tag;
        std::vector<SpecialTagReplacer> placeholders;
    };
    std::vector<Notice> held_;
};
