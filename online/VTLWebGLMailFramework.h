// A second mail transport that would hand the mail to a web relay script. The game never installs
// it and its request is built but never sent.
#pragma once

#include <memory>
#include <string>

#include "online/IVTLHelpFrameworkProvider.h"

namespace engine {
class WebRequest;
}

namespace Vantrel::HelpModule {

class VTLWebGLMailFramework : public IVTLHelpFrameworkProvider {
  public:
    // The relay script's address and the sender it puts in the mail: configuration values.
    VTLWebGLMailFramework(std::string relayUrl, std::string senderAddress)
        : relayUrl_(std::move(relayUrl)), senderAddress_(std::move(senderAddress)) {}

    void SendMail(const VTLHelpInfo& mailInfo) override;
    void ShareMail(const VTLShareMailInfo& mailInfo) override;

    // The GET request of the last mail, created and never sent.
    const std::shared_ptr<engine::WebRequest>& lastRequest() const { return lastRequest_; }

  private:
    void CreateRequest(const std::string& mailTo, const std::string& subject, const std::string& content);

    std::string relayUrl_;
    std::string senderAddress_;
    std::shared_ptr<engine::WebRequest> lastRequest_;
};

}  // namespace Vantrel::HelpModule
