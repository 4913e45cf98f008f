#include "online/VTLAndroidMailFramework.h"

#include "engine/platform/PlatformServices.h"

namespace Vantrel::HelpModule {
namespace {

constexpr std::string_view ESCAPED_PUNCTUATION = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char HEX_DIGITS[] = "0123456789abcdef";

bool MustEscape(unsigned char byte) {
    return byte < 0x20 || byte > 0x7E ||
           ESCAPED_PUNCTUATION.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string VTLAndroidMailFramework::MyEscapeURL(std::string_view url) {
    std::string escaped;
    escaped.reserve(url.size() * 3);
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += "%20";
        } else if (MustEscape(byte)) {
            escaped += '%';
            escaped += HEX_DIGITS[byte >> 4];
            escaped += HEX_DIGITS[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string VTLAndroidMailFramework::GetMailContent(const VTLHelpInfo& mailInfo) {
    return mailInfo._content + "\n\nBuild Version : " + mailInfo._buildVersion +
           " \nBuild Number : " + mailInfo._buildNumber +
           " \nOS : Android \nOS Version : " + mailInfo._osVersion + " \nModel : " + mailInfo._model +
           "\n\n\n";
}

std::string VTLAndroidMailFramework::MailLink(std::string_view recipient, std::string_view subject,
                                              std::string_view body) {
    return "mailto:" + std::string(recipient) + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

void VTLAndroidMailFramework::SendMail(const VTLHelpInfo& mailInfo) {
    engine::PlatformServices::Of(engine_).OpenUrl(
        MailLink(mailInfo._mailAddress, mailInfo._subject, GetMailContent(mailInfo)));
}

void VTLAndroidMailFramework::ShareMail(const VTLShareMailInfo& mailInfo) {
    engine::PlatformServices::Of(engine_).OpenUrl(
        MailLink(mailInfo._mailAddress, mailInfo._subject, mailInfo._content));
}

}  // namespace Vantrel::HelpModule
