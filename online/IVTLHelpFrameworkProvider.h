// How a prepared mail leaves the game: the help manager hands its records to one transport.
#pragma once

#include "online/VTLHelpInfo.h"
#include "online/VTLShareMailInfo.h"

namespace Vantrel::HelpModule {

class IVTLHelpFrameworkProvider {
  public:
    virtual ~IVTLHelpFrameworkProvider() = default;
    virtual void SendMail(const VTLHelpInfo& mailInfo) = 0;
    virtual void ShareMail(const VTLShareMailInfo& mailInfo) = 0;
};

}  // namespace Vantrel::HelpModule
