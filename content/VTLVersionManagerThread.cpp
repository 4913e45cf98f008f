/*
 * Raises the start event on the caller's thread, then launches a worker that raises the completion
 * event.
 */
#include "content/VTLVersionManagerThread.h"

engine::Event<> VTLVersionManagerThread::OnStartProcess;
engine::Event<bool> VTLVersionManagerThread::OnCompletedProcess;

VTLVersionManagerThread::~VTLVersionManagerThread() { Join(); }

void VTLVersionManagerThread::InitializeThread(const std::string& _path) {
    _filePathWithName = _path;
    threadReady_ = true;
}

void VTLVersionManagerThread::RunVersionManager() {
    OnStartProcess.Raise();
    // A joinable thread is one not yet joined, even if its work is done; assigning a new thread
    // over it would terminate the program.
    if (!threadReady_ || vmThread.joinable()) return;
    vmThread = std::thread([this] { BackgroundRunningThread(); });
}

void VTLVersionManagerThread::BackgroundRunningThread() { OnCompletedProcess.Raise(true); }

void VTLVersionManagerThread::Join() {
    if (vmThread.joinable()) vmThread.join();
}
