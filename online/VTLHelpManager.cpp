/*
 * Builds help mails from a stored record of defaults and passes them to a replaceable transport.
 * The record comes from Initialize, which the sending methods that take arguments run themselves
 * when it is missing. Those methods meet in Send, which fills in a copy, while SendMail without
 * arguments passes the record itself.
 */
#include "online/VTLHelpManager.h"

#include "engine/io/Device.h"
#include "engine/platform/EngineService.h"
#include "online/OnlinePlatform.h"
#include "online/VTLAndroidMailFramework.h"
#include "online/VTLShareMailInfo.h"

namespace Vantrel::HelpModule {
namespace {

// Reads the system facts only when the engine has no Device service yet, and installs the result
// for later callers.
const engine::Device& DeviceOf(engine::Engine& engine) {
    if (const auto* device = engine::FindService<engine::Device>(engine)) return *device;
    return engine::InstallService<engine::Device>(
        engine, "Device", std::make_unique<engine::Device>(engine::Device::ReadSystemFacts()));
}

}  // namespace

void VTLHelpManager::Initialize() {
    // Replaces the current transport too, so a custom provider has to be set after the record
    // exists, or the first help mail swaps it out.
    _helpFrameworkProvider = std::make_shared<VTLAndroidMailFramework>(engine_);
    _helpInfo = CreateHelpInfo();
}

std::shared_ptr<VTLHelpInfo> VTLHelpManager::CreateHelpInfo() const {
    // Version, build number and subject keep the struct's defaults, and the content stays empty.
    auto info = std::make_shared<VTLHelpInfo>();
    const engine::Device& device = DeviceOf(engine_);
    info->_osVersion = device.OperatingSystem();
    info->_model = device.Model();
    info->_mailAddress = OnlinePlatform::Setting(engine_, OnlinePlatform::SUPPORT_MAIL_SETTING);
    return info;
}

void VTLHelpManager::SendMail(const std::string& subject, const std::string& moreBody) {
    if (!_helpInfo) Initialize();
    _helpInfo->_subject = subject;
    // The stored content follows the added text after one newline; while it is empty, "Hi" goes
    // out as "Hi\n".
    Send(_helpInfo->_mailAddress, subject, moreBody + "\n" + _helpInfo->_content);
}

void VTLHelpManager::SendMail(const std::string& moreBody) {
    if (!_helpInfo) Initialize();
    Send(_helpInfo->_mailAddress, _helpInfo->_subject, moreBody + "\n" + _helpInfo->_content);
}

void VTLHelpManager::SendMailNewContent(const std::string& mailTo, const std::string& subject,
                                        const std::string& body) {
    // Send copies the record, so it must exist even though only its build and device facts are
    // used here.
    if (!_helpInfo) Initialize();
    Send(mailTo, subject, body);
}

void VTLHelpManager::SendMail() {
    // Does not call Initialize: without a transport or a record nothing is sent.
    if (_helpFrameworkProvider && _helpInfo) _helpFrameworkProvider->SendMail(*_helpInfo);
}

void VTLHelpManager::ShareMailContent(const std::string& mailTo, const std::string& subject,
                                      const std::string& body) {
    if (!_helpFrameworkProvider) return;
    _helpFrameworkProvider->ShareMail(VTLShareMailInfo{mailTo, subject, body});
}

// Composed afresh from the stored defaults: only SendMail(subject, moreBody) changes the record.
void VTLHelpManager::Send(const std::string& mailTo, const std::string& subject, const std::string& content) {
    VTLHelpInfo mail = *_helpInfo;
    mail._mailAddress = mailTo;
    mail._subject = subject;
    mail._content = content;
    if (_helpFrameworkProvider) _helpFrameworkProvider->SendMail(mail);
}

}  // namespace Vantrel::HelpModule
