// A bundle address lookup's answer with the address found and whether the bundle cache holds it.
#pragma once

#include <string>

#include "content/VTLResponse.h"

class VTLUrlUpdateResponse : public VTLResponse {
  public:
    std::string url;
    bool cached = false;
};
