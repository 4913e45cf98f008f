// Facts about the machine the game runs on: the user's language as an English name, the model and the
// operating system. (The screen's sleep time-out is applied through PlatformServices.) Tests build a
// Device from facts of their own.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/CommandLine.h"

namespace engine {

struct DeviceFacts {
    std::string locale;           // the message locale, e.g. "pt_BR.UTF-8"
    std::string model;            // e.g. "ThinkPad T14", or "Linux desktop" when the machine does not say
    std::string operatingSystem;  // e.g. "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64 x86_64)"
    std::string osVersion;        // e.g. "12"
};

class Device {
  public:
    explicit Device(DeviceFacts facts) : facts_(std::move(facts)) {}

    // Locale from LC_ALL, LC_MESSAGES, LANG (the first that is set and not empty); model from the
    // firmware's product name; system from /etc/os-release and the kernel.
    static DeviceFacts ReadSystemFacts(const EnvironmentReader& environment = ReadProcessEnvironment);

    // "pt_BR.UTF-8" -> "Portuguese", "zh_TW" -> "ChineseTraditional"; "Unknown" for C, POSIX, empty and
    // languages outside the table.
    static std::string LanguageForLocale(std::string_view locale);
    // A value of an os-release text ("PRETTY_NAME" ...), unquoted; empty when absent.
    static std::string OsReleaseValue(std::string_view osRelease, std::string_view key);

    std::string Language() const { return LanguageForLocale(facts_.locale); }
    const std::string& Model() const { return facts_.model; }
    const std::string& OperatingSystem() const { return facts_.operatingSystem; }
    const std::string& OsVersion() const { return facts_.osVersion; }

  private:
    DeviceFacts facts_;
};

}  // namespace engine
