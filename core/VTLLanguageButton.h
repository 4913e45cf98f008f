// One entry of the language screen: its label, its language code and the check mark of the
// selected entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class VTLLanguageButton : public engine::Component {
  public:
    // Scene data.
    engine::Ref<engine::Text> textLanguageName;
    std::string languageCode;
    engine::Ref<engine::GameObject> checkSign;
    // The label's colour when not selected, then when selected.
    std::vector<engine::Color> colors;
    bool selected = false;

    const std::string& GetLanguageCode() const { return languageCode; }
    bool IsSelected() const { return selected; }
    void SetSelected(bool selected);
};
