// A language table ("strings-" + code): XML with root "Resources", looked up tag by tag.
#include "core/LocalizationManager.h"
#include "engine/io/XmlDocument.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    engine::XmlDocument document = engine::XmlDocument::Parse(fuzz::Text(data, size));
    if (document.IsEmpty()) return 0;
    LocalizationManager manager;
    manager.xDocLocalizedText = std::move(document);
    const engine::XmlElement root = manager.xDocLocalizedText->Root();
    manager.xEleRoot = root.Name() == "Resources" ? root : engine::XmlElement();
    for (const char* tag : {"txt-ok", "txt-no-internet", "rate_title", ""})
        manager.GetLocalizedTextForTag(tag);
    return 0;
}
