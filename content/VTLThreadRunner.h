// Starts the version framework's worker-thread skeleton when its scene starts.
#pragma once

#include <memory>
#include <string>

#include "content/VTLVersionManagerThread.h"
#include "engine/core/Component.h"

class VTLThreadRunner : public engine::Component {
  public:
    void OnStartProcess() {}
    void OnCompletedProcess(bool /*isSuccess*/) {}

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::string _filePathWithName;
    std::unique_ptr<VTLVersionManagerThread> thread_;
};
