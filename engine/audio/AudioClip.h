// A loaded sound: its name (the file name without folder and extension), its length and the
// samples in the form the backend that loaded it plays.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, float length, std::shared_ptr<void> samples = nullptr)
        : name_(std::move(name)), length_(length), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    // Seconds; 0 when the loader could not tell.
    float length() const { return length_; }
    void* samples() const { return samples_.get(); }

    // "Sounds/click.wav" -> "click".
    static std::string NameFromPath(const std::string& path);

  private:
    std::string name_;
    float length_;
    std::shared_ptr<void> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
