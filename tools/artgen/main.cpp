// sw_artgen: writes the interface art and sounds into a content folder.
// Usage: sw_artgen --content <dir> [--contact-sheet <file.png>]
#include <iostream>
#include <string_view>

#include "tools/artgen/ArtGenerator.h"

// Reads flag and value pairs into the options, runs the generator once and reports the outcome.
// The exit code is 0 on success, 1 when generation fails and 2 for wrong usage.
int main(int argc, char** argv) {
    artgen::GenerateOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--content") {
            options.contentDir = argv[i + 1];
        } else if (flag == "--contact-sheet") {
            options.contactSheet = argv[i + 1];
        } else {
            std::cerr << "Unknown option " << flag << "\n";
            return 2;
        }
    }
    // The program name plus complete pairs makes argc odd. An even count means a flag without its
    // value, which the loop above has skipped.
    if (options.contentDir.empty() || argc % 2 == 0) {
        std::cerr << "Usage: sw_artgen --content <dir> [--contact-sheet <file.png>]\n";
        return 2;
    }
    artgen::GenerateResult result = artgen::GenerateContent(options);
    if (!result.ok) {
        std::cerr << "Art generation failed: " << result.error << "\n";
        return 1;
    }
    std::cout << "Wrote " << result.sprites << " sprites and " << result.sounds << " sounds to "
              << options.contentDir.string() << "\n";
    return 0;
}
