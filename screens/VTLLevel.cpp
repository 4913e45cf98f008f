/*
 * Keeps the picture's plain name for tap reports, while the sprite is loaded under that name with
 * an "a" added: "12" is loaded as "12a". Without a bundle manager or loader the name is still
 * stored.
 */
#include "screens/VTLLevel.h"

#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/BundleSprites.h"

void VTLLevel::SetImageName(const std::string& name) {
    imageName = name;
    VTLBundleManager* manager = VTLBundleManager::manager.get();
    if (!image || !manager || !manager->serviceLoader) return;
    image->SetSprite(BundleSprites::Load(manager->serviceLoader->GetGameImagesBundle().get(), name + "a"));
}

void VTLLevel::RegisterClickListener(std::function<void(const std::string&)> listener) {
    if (!button) return;
    // Clearing first leaves at most one listener, and a null one simply removes the old.
    button->onClick.Clear();
    if (!listener) return;
    button->onClick.Add([self = engine::RefTo(this), listener] {
        if (self) listener(self->imageName);
    });
}
