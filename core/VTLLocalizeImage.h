// Gives its image the sprite and size of the current language's entry; without an entry for the
// language the image stays as it is.
#pragma once

#include <vector>

#include "core/CodeAndImage.h"
#include "engine/core/Component.h"

class VTLLocalizeImage : public engine::Component {
  public:
    VTLLocalizeImage() = default;
    VTLLocalizeImage(const VTLLocalizeImage& other) : Component(other), codeAndImages(other.codeAndImages) {}
    SW_CLONEABLE(VTLLocalizeImage)

    std::vector<CodeAndImage> codeAndImages;

    void Refresh();
    void OnLanguageChangedEvent(const std::string& langCode);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
