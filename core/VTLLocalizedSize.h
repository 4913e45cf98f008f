// Gives its rectangle the size of the current language's entry; without one the size stays.
#pragma once

#include <vector>

#include "core/CodeAndSize.h"
#include "engine/core/Component.h"

class VTLLocalizedSize : public engine::Component {
  public:
    VTLLocalizedSize() = default;
    VTLLocalizedSize(const VTLLocalizedSize& other) : Component(other), codeAndSizes(other.codeAndSizes) {}
    SW_CLONEABLE(VTLLocalizedSize)

    std::vector<CodeAndSize> codeAndSizes;

    void Refresh();
    void OnLanguageChangedEvent(const std::string& langCode);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
