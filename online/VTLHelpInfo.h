// The defaults of help mails for the run: build and device facts that support staff need, the
// support address and the subject of the next help mail.
#pragma once

#include <string>

namespace Vantrel::HelpModule {

struct VTLHelpInfo {
    static constexpr const char* BUILD_VERSION = "1.0.6";
    static constexpr const char* BUILD_NUMBER = "22";
    static constexpr const char* DEFAULT_SUBJECT = "I need help on Spotwell";

    std::string _buildVersion = BUILD_VERSION;
    std::string _buildNumber = BUILD_NUMBER;
    std::string _osVersion;
    std::string _model;
    std::string _mailAddress;
    std::string _subject = DEFAULT_SUBJECT;
    std::string _content;
};

}  // namespace Vantrel::HelpModule
