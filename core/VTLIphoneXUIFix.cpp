/*
 * Compares the canvas's width-to-height ratio with two limits and, below both, moves the panels to
 * preset positions.
 */
#include "core/VTLIphoneXUIFix.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

double RoundToTwoDecimals(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace

void VTLIphoneXUIFix::Start() { engine().Destroy(*this); }

void VTLIphoneXUIFix::FixAndroidLong() {
    engine::GameObject* canvas = engine().Find("Canvas");
    if (!canvas) return;
    auto* rect = canvas->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector3 scale = canvas->transform().localScale();
    const float ratio = (rect->size().x * scale.x) / (rect->size().y * scale.y);
    const double rounded = RoundToTwoDecimals(ratio);
    // The thresholds subtract the single-precision 0.01, so they lie just above 0.74 and 0.55.
    const double margin = static_cast<double>(0.01f);
    // A 1080 by 1920 canvas rounds to 0.56 and returns here; 1080 by 2160 gives 0.5 and goes on.
    if (rounded >= RoundToTwoDecimals(0.75) - margin || rounded >= RoundToTwoDecimals(0.5625) - margin)
        return;
    // Stops at the shorter list, so a panel without a matching position stays put; an empty
    // reference is skipped without shifting the pairs.
    for (size_t i = 0; i < panels.size() && i < anchorPosition.size(); ++i) {
        if (panels[i]) panels[i]->SetAnchoredPosition(anchorPosition[i]);
    }
}
