// The worker-thread skeleton of the version framework: it reports the start on the calling thread
// and the completion from its worker thread, and does no work of its own.
#pragma once

#include <string>
#include <thread>

#include "engine/core/Event.h"

class VTLVersionManagerThread {
  public:
    static engine::Event<> OnStartProcess;
    // Raised on the worker thread.
    static engine::Event<bool> OnCompletedProcess;

    VTLVersionManagerThread() = default;
    VTLVersionManagerThread(const VTLVersionManagerThread&) = delete;
    VTLVersionManagerThread& operator=(const VTLVersionManagerThread&) = delete;
    // Waits for the worker, which only raises its event, so that it never outlives its owner.
    ~VTLVersionManagerThread();

    void InitializeThread(const std::string& _path);
    void RunVersionManager();
    void BackgroundRunningThread();
    void VersionManagerMigrationStrategyAddTest(const std::string& /*_path*/) {}
    // Waits until the worker has raised its event; handlers may then leave safely.
    void Join();

  private:
    std::thread vmThread;
    bool threadReady_ = false;
    std::string _filePathWithName;
};
