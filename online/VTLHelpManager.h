// The entry point of help and feedback mail: composes a help mail from the run's defaults and its
// own arguments and hands it to the installed transport.
#pragma once

#include <memory>
#include <string>

#include "online/IVTLHelpFrameworkProvider.h"
#include "online/VTLHelpInfo.h"

namespace engine {
class Engine;
}

namespace Vantrel::HelpModule {

class VTLHelpManager {
  public:
    explicit VTLHelpManager(engine::Engine& engine) : engine_(engine) {}

    // Installs the mailto: transport and a fresh record of defaults.
    void Initialize();

    // A help mail with this subject, which also becomes the default subject of later help mails.
    void SendMail(const std::string& subject, const std::string& moreBody);
    // A help mail with the current default subject.
    void SendMail(const std::string& moreBody);
    // A help mail to `mailTo` with exactly this subject and body, and the device block.
    void SendMailNewContent(const std::string& mailTo, const std::string& subject, const std::string& body);
    // Hands the stored record unchanged to the transport.
    void SendMail();
    // A share mail, without the device block.
    void ShareMailContent(const std::string& mailTo, const std::string& subject, const std::string& body);

    const std::shared_ptr<IVTLHelpFrameworkProvider>& GetVTLHelpFrameworkProvider() const {
        return _helpFrameworkProvider;
    }
    void SetVTLHelpFrameworkProvider(std::shared_ptr<IVTLHelpFrameworkProvider> provider) {
        _helpFrameworkProvider = std::move(provider);
    }
    const std::shared_ptr<VTLHelpInfo>& GetVTLHelpInfo() const { return _helpInfo; }
    void SetVTLHelpInfo(std::shared_ptr<VTLHelpInfo> info) { _helpInfo = std::move(info); }

  private:
    std::shared_ptr<VTLHelpInfo> CreateHelpInfo() const;
    void Send(const std::string& mailTo, const std::string& subject, const std::string& content);

    engine::Engine& engine_;
    std::shared_ptr<IVTLHelpFrameworkProvider> _helpFrameworkProvider;
    std::shared_ptr<VTLHelpInfo> _helpInfo;
};

}  // namespace Vantrel::HelpModule
