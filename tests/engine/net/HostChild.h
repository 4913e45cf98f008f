// The local asset host as a child process on a free port. It announces itself on its standard
// output ("CA file: <path>", then "spotwell-host listening on https://127.0.0.1:<port>"), which
// stays open until it ends.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine::test {

class HostChild {
  public:
    HostChild() = default;
    ~HostChild() { Stop(); }
    HostChild(const HostChild&) = delete;
    HostChild& operator=(const HostChild&) = delete;

    // Serves `root` with its state in `state`; throws when the host does not announce itself.
    void Start(const std::filesystem::path& root, const std::filesystem::path& state,
               const std::vector<std::string>& flags);
    // Ends the host now (later requests fail to connect).
    void Stop();

    int port() const { return port_; }
    const std::string& caFile() const { return caFile_; }

  private:
    std::string ReadAnnouncement() const;

    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string caFile_;
};

}  // namespace engine::test
