#include "online/VTLWebGLMailFramework.h"

#include "engine/net/WebRequest.h"
#include "online/VTLAndroidMailFramework.h"

namespace Vantrel::HelpModule {

void VTLWebGLMailFramework::SendMail(const VTLHelpInfo& mailInfo) {
    CreateRequest(mailInfo._mailAddress, mailInfo._subject, mailInfo._content);
}

void VTLWebGLMailFramework::ShareMail(const VTLShareMailInfo& mailInfo) {
    CreateRequest(mailInfo._mailAddress, mailInfo._subject, mailInfo._content);
}

// The values are escaped so that no text of the mail can add a parameter to the relay's query.
void VTLWebGLMailFramework::CreateRequest(const std::string& mailTo, const std::string& subject,
                                          const std::string& content) {
    const auto escape = VTLAndroidMailFramework::MyEscapeURL;
    const std::string url = relayUrl_ + "?mailTo=" + escape(mailTo) + "&subject=" + escape(subject) +
                            "&content=" + escape(content) + "&header=" + escape(senderAddress_);
    lastRequest_ = std::make_shared<engine::WebRequest>(engine::WebRequest::Method::Get, url);
}

}  // namespace Vantrel::HelpModule
