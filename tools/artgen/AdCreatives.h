// The house adverts that the local ad server hands out: banner strips in two sizes, full-screen
// interstitials and a rewarded-video clip (frames laid out in one sheet), each a small
// spot-the-differences scene advertising the game's own levels, with their catalogue, written to
// <content>/host/ads.
#pragma once

#include <filesystem>
#include <string>

namespace artgen {

std::filesystem::path AdsFolder(const std::filesystem::path& contentDir);

// Same bytes on every run. False, with the file in `error`, when a file cannot be written.
bool WriteAdCreatives(const std::filesystem::path& contentDir, std::string& error);

}  // namespace artgen
