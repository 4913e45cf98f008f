// Pulls the server's copy of the progress after sign-in and announces the end of the pull.
#pragma once

#include "engine/core/Event.h"

class VTLDataServerService {
  public:
    static engine::Event<> onCompleted;
    static engine::Event<> onFialed;

    void PullDataFromServer();
};
