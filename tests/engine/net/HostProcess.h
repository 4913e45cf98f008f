// The local asset host as a child process on a free port, serving a temporary folder; tests
// place files under root() and pass fault flags at start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/bundle/BundleFixtures.h"
#include "tests/engine/net/HostChild.h"

namespace engine::test {

class HostProcess {
  public:
    // `flags` such as {"--status", "503"}; the host serves `root()` with its state in a temporary folder.
    explicit HostProcess(std::vector<std::string> flags = {});
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::string& caFile() const { return child_.caFile(); }
    int port() const { return child_.port(); }
    // "https://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    // Writes a file under root().
    void Serve(const std::string& path, const Bytes& bytes) const;
    // Ends the host now (later requests fail to connect).
    void Stop() { child_.Stop(); }

  private:
    TempFolder temp_;
    std::filesystem::path root_;
    HostChild child_;
};

}  // namespace engine::test
