// An empty component of the advert settings' namespace; it holds nothing and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace Vantrel::AppConfiguration {

class VTLAppConfigurationConnection : public engine::Component {};

}  // namespace Vantrel::AppConfiguration
