// The mail transport in use: a mailto: link with the escaped subject and body, handed to the
// desktop's mail client through the platform's URL opener. Whether the player sends it is never known;
// when no mail client opens it, a notice gives the address and the mail's text goes to the
// clipboard, so that what the player wrote is not lost.
#pragma once

#include <string>
#include <string_view>

#include "online/IVTLHelpFrameworkProvider.h"

namespace engine {
class Engine;
}

namespace Vantrel::HelpModule {

class VTLAndroidMailFramework : public IVTLHelpFrameworkProvider {
  public:
    explicit VTLAndroidMailFramework(engine::Engine& engine) : engine_(engine) {}

    void SendMail(const VTLHelpInfo& mailInfo) override;
    void ShareMail(const VTLShareMailInfo& mailInfo) override;

    // The content followed by the block of build and device facts.
    static std::string GetMailContent(const VTLHelpInfo& mailInfo);
    // Percent-escapes every byte that could end a link's parameter or add one (blank, controls,
    // bytes above 0x7E and the listed punctuation), in lower-case hex; other bytes stay.
    static std::string MyEscapeURL(std::string_view url);
    // "mailto:" + recipient (as given: a configuration value or empty) + the escaped subject and body.
    static std::string MailLink(std::string_view recipient, std::string_view subject, std::string_view body);

    // What the clipboard gets when no mail client opens a mail.
    static std::string ClipboardText(std::string_view subject, std::string_view body);

  private:
    void Open(const std::string& recipient, const std::string& subject, const std::string& body);

    engine::Engine& engine_;
};

}  // namespace Vantrel::HelpModule
