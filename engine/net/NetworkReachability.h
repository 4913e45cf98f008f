// The network-reachability flag: whether any network other than the loopback one is up. Tests
// and the "network" setting can pin it, so that an offline start can be played out on demand.
#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    // The pinned value when there is one, else what the machine's interfaces say now.
    static NetworkReachability Current();
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    // None goes back to asking the machine.
    static void Pin(std::optional<NetworkReachability> value);

private:
    static std::optional<NetworkReachability>& pinned();
};

}  // namespace engine
