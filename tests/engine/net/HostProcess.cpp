/*
 * Gives the child host a temporary folder to serve, and turns paths into addresses and files
 * there.
 */
#include "tests/engine/net/HostProcess.h"

namespace engine::test {

// `temp_` is declared before `root_`, so its path exists here.
HostProcess::HostProcess(std::vector<std::string> flags) : root_(temp_.Path() / "root") {
    child_.Start(root_, temp_.Path() / "state", flags);
}

// `path` must begin with a slash, as none is added after the port.
std::string HostProcess::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port()) + path;
}

void HostProcess::Serve(const std::string& path, const Bytes& bytes) const {
    WriteBytes(root_ / path, bytes);
}

}  // namespace engine::test
