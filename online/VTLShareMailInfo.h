// One share mail: recipient, subject and text, without the device block of help mails.
#pragma once

#include <string>

namespace Vantrel::HelpModule {

struct VTLShareMailInfo {
    std::string _mailAddress;
    std::string _subject;
    std::string _content;
};

}  // namespace Vantrel::HelpModule
