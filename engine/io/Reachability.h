// Whether the network can be used: derived from the machine's interfaces and the configured hosts, or
// forced online or offline (the "network" setting, so SPOTWELL_NETWORK=online|offline or
// --set network=...). Cheap enough to ask every frame: the system probe is redone at most once a second.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalNetwork };

enum class NetworkMode { Auto, Online, Offline };

// What the probe asks the system; tests replace it.
struct ReachabilityProbe {
    std::function<bool()> hasLocalNetwork;  // a non-loopback interface is up with an address
    std::function<bool(const std::string& host)> isLoopbackHost;  // the host resolves to a loopback address
    std::function<std::chrono::steady_clock::time_point()> now;

    static ReachabilityProbe System();
};

class Reachability {
  public:
    // `hosts` are the configured server hosts; each may be a host name, "host:port" or a URL. A host that
    // resolves to loopback is reachable from this machine even without any network.
    Reachability(NetworkMode mode, std::vector<std::string> hosts,
                 ReachabilityProbe probe = ReachabilityProbe::System());

    // "online" and "offline" force the answer; anything else (such as "auto") asks the system.
    static NetworkMode ModeFromText(std::string_view text);
    // The host part of a host name, "host:port", "[v6]:port" or URL.
    static std::string HostOf(std::string_view hostOrUrl);

    NetworkReachability Current();
    bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    void SetMode(NetworkMode mode) { mode_ = mode; }

    static bool SystemHasLocalNetwork();
    static bool SystemResolvesToLoopback(const std::string& host);

  private:
    NetworkReachability Probe();
    bool IsLoopbackHost(const std::string& host);

    NetworkMode mode_;
    std::vector<std::string> hosts_;
    ReachabilityProbe probe_;
    std::map<std::string, bool> loopbackHosts_;  // host names resolve the same for the whole run
    bool hasProbed_ = false;
    std::chrono::steady_clock::time_point probedAt_;
    NetworkReachability cached_ = NetworkReachability::NotReachable;
};

}  // namespace engine
