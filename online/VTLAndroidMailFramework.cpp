/*
 * Turns a mail into a mailto link and asks the platform to open it. SendMail and ShareMail differ
 * in the text alone, as a help mail gains the build and device facts, and both end in Open. Open
 * has one fallback for a refusal at once and for a failure reported later: the text goes to the
 * clipboard first, then the notice appears.
 */
#include "online/VTLAndroidMailFramework.h"

#include "core/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace Vantrel::HelpModule {
namespace {

constexpr std::string_view ESCAPED_PUNCTUATION = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// The percent sign is in the list, so a typed "%20" becomes "%2520" and decodes to what the player
// wrote.
bool MustEscape(unsigned char byte) {
    return byte < 0x20 || byte > 0x7E ||
           ESCAPED_PUNCTUATION.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string Localized(const char* tag) {
    return LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or("");
}

// A native notice, as the rating prompt's no-connection notice is: it shows over every screen,
// the prompt included, that a mail can start from.
void ShowMailNotOpened(engine::Engine& engine, const std::string& recipient) {
    engine::NativeDialog dialog;
    dialog.closeLabel = Localized("txt-ok");
    // Without a recipient there is no address to name, so a different text is chosen.
    dialog.message = Localized(recipient.empty() ? "txt-share-mail-not-opened" : "txt-mail-not-opened");
    // Only the first marker is replaced; a text without one is shown unchanged.
    if (const size_t at = dialog.message.find("[address]"); at != std::string::npos)
        dialog.message.replace(at, std::string_view("[address]").size(), recipient);
    engine::PlatformServices::Of(engine).ShowDialog(dialog, nullptr);
}

}  // namespace

std::string VTLAndroidMailFramework::ClipboardText(std::string_view subject, std::string_view body) {
    return std::string(subject) + "\n\n" + std::string(body);
}

void VTLAndroidMailFramework::Open(const std::string& recipient, const std::string& subject,
                                   const std::string& body) {
    // The callback may run after Open has returned, so it holds copies of the recipient and text.
    // It refers to the engine and not to this object, so only the engine must still exist then.
    auto notOpened = [&engine = engine_, recipient, text = ClipboardText(subject, body)] {
        engine::Log::Info("No mail program opened the mail to '" + recipient +
                          "'; its text is on the clipboard.");
        engine::PlatformServices::Of(engine).SetClipboardText(text);
        ShowMailNotOpened(engine, recipient);
    };
    if (!engine::PlatformServices::Of(engine_).OpenUrl(MailLink(recipient, subject, body), notOpened))
        notOpened();
}

std::string VTLAndroidMailFramework::MyEscapeURL(std::string_view url) {
    std::string escaped;
    // An escaped byte takes three characters at most, so the text never has to grow while it is
    // built.
    escaped.reserve(url.size() * 3);
    for (char c : url) {
        // Where char is signed, a byte of 0x80 or more would be negative, and the shift below
        // would index before the digit table.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            escaped += "%20";
        } else if (MustEscape(byte)) {
            escaped += '%';
            // The high half comes first: '&' is 0x26 and gives "%26", and the UTF-8 bytes C3 A9
            // give "%c3%a9".
            escaped += HEX_DIGITS[byte >> 4];
            escaped += HEX_DIGITS[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string VTLAndroidMailFramework::GetMailContent(const VTLHelpInfo& mailInfo) {
    // The operating system's name is fixed text; the other values come from mailInfo.
    return mailInfo._content + "\n\nBuild Version : " + mailInfo._buildVersion +
           " \nBuild Number : " + mailInfo._buildNumber +
           " \nOS : Android \nOS Version : " + mailInfo._osVersion + " \nModel : " + mailInfo._model +
           "\n\n\n";
}

std::string VTLAndroidMailFramework::MailLink(std::string_view recipient, std::string_view subject,
                                              std::string_view body) {
    // No recipient, subject "Hi there" and body "A&B" give
    // "mailto:?subject=Hi%20there&body=A%26B". Only the separators written here stay unescaped, so
    // the body's "&" cannot begin another parameter.
    return "mailto:" + std::string(recipient) + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

void VTLAndroidMailFramework::SendMail(const VTLHelpInfo& mailInfo) {
    Open(mailInfo._mailAddress, mailInfo._subject, GetMailContent(mailInfo));
}

void VTLAndroidMailFramework::ShareMail(const VTLShareMailInfo& mailInfo) {
    Open(mailInfo._mailAddress, mailInfo._subject, mailInfo._content);
}

}  // namespace Vantrel::HelpModule
