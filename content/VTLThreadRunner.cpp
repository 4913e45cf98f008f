/*
 * Ties the worker to the component's life: handlers are added on enable, the worker is configured
 * and run on start, and disabling joins it before the handlers go. The handlers have to be in
 * place before RunVersionManager, which raises the start event at once.
 */
#include "content/VTLThreadRunner.h"

#include "content/VTLVersionManager.h"
#include "core/CoreServices.h"

void VTLThreadRunner::OnEnable() {
    VTLVersionManagerThread::OnStartProcess.Add([this] { OnStartProcess(); }, this);
    VTLVersionManagerThread::OnCompletedProcess.Add([this](bool isSuccess) { OnCompletedProcess(isSuccess); },
                                                    this);
}

void VTLThreadRunner::Start() {
    _filePathWithName = CoreServices::DataFolderPath() + "/" +
                        Vantrel::VersionManagerFramework::VTLVersionManager::VERSION_FILE_NAME;
    thread_ = std::make_unique<VTLVersionManagerThread>();
    // This has to precede RunVersionManager, which launches no worker otherwise.
    thread_->InitializeThread(_filePathWithName);
    thread_->RunVersionManager();
}

void VTLThreadRunner::OnDisable() {
    // The worker raises its event from its own thread; it is done with the handlers once joined.
    if (thread_) thread_->Join();
    VTLVersionManagerThread::OnStartProcess.RemoveAll(this);
    VTLVersionManagerThread::OnCompletedProcess.RemoveAll(this);
}

void VTLThreadRunner::OnDestroy() { thread_.reset(); }
