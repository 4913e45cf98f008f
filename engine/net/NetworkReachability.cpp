// A desktop has no carrier network: an interface that is up, running and not loopback, with an
// address, counts as a local-area network.
#include "engine/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {

std::optional<NetworkReachability>& Reachability::pinned() {
    static std::optional<NetworkReachability> value;
    return value;
}

void Reachability::Pin(std::optional<NetworkReachability> value) { pinned() = value; }

NetworkReachability Reachability::Current() {
    if (pinned()) return *pinned();
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (ifaddrs* at = interfaces; at && !found; at = at->ifa_next) {
        if (!at->ifa_addr || (at->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(at->ifa_flags & IFF_UP) || !(at->ifa_flags & IFF_RUNNING)) continue;
        found = at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(interfaces);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
