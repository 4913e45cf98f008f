// Network reachability from the interfaces and the configured hosts.
#include "engine/io/Reachability.h"

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace engine {

namespace {

constexpr auto kProbeInterval = std::chrono::seconds(1);

bool IsLoopbackAddress(const sockaddr* address) {
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) {
        auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&ip)) return true;
        return IN6_IS_ADDR_V4MAPPED(&ip) && ip.s6_addr[12] == 127;
    }
    return false;
}

// An address that can reach beyond this machine's own links.
bool IsRoutableAddress(const sockaddr* address) {
    // An interface entry can come without an address, hence the null test before sa_family is
    // read.
    if (address == nullptr || IsLoopbackAddress(address)) return false;
    if (address->sa_family == AF_INET) {
        auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) != 0xA9FE;  // 169.254/16 is link-local
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip);
    }
    return false;
}

}  // namespace

ReachabilityProbe ReachabilityProbe::System() {
    return {Reachability::SystemHasLocalNetwork, Reachability::SystemResolvesToLoopback,
            [] { return std::chrono::steady_clock::now(); }};
}

Reachability::Reachability(NetworkMode mode, std::vector<std::string> hosts, ReachabilityProbe probe)
    : mode_(mode), probe_(std::move(probe)) {
    // Hosts are reduced to bare names once, here, so that Probe can pass them straight to the
    // resolver. Entries without a host part are dropped.
    for (const std::string& host : hosts) {
        std::string name = HostOf(host);
        if (!name.empty()) hosts_.push_back(std::move(name));
    }
}

NetworkMode Reachability::ModeFromText(std::string_view text) {
    if (text == "online") return NetworkMode::Online;
    if (text == "offline") return NetworkMode::Offline;
    return NetworkMode::Auto;
}

std::string Reachability::HostOf(std::string_view hostOrUrl) {
    std::string_view rest = hostOrUrl;
    if (std::size_t scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        std::size_t close = rest.find(']');
        // "[::1]:80" gives "::1". Without a closing bracket, everything after the opening one is
        // taken.
        return std::string(close == std::string_view::npos ? rest.substr(1) : rest.substr(1, close - 1));
    }
    // One colon separates a port; more than one is a bare IPv6 address.
    std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos && rest.find(':', colon + 1) == std::string_view::npos)
        rest = rest.substr(0, colon);
    return std::string(rest);
}

NetworkReachability Reachability::Current() {
    if (mode_ == NetworkMode::Online) return NetworkReachability::ReachableViaLocalNetwork;
    if (mode_ == NetworkMode::Offline) return NetworkReachability::NotReachable;
    auto now = probe_.now();
    // With a probe at 10.0 s, a call at 10.9 s gets the cached answer and one at 11.0 s probes
    // again. hasProbed_ forces the first probe, because the default probedAt_ is the clock's epoch
    // and not a real probe time. The forced modes return earlier and leave the cache alone.
    if (!hasProbed_ || now - probedAt_ >= kProbeInterval) {
        cached_ = Probe();
        probedAt_ = now;
        hasProbed_ = true;
    }
    return cached_;
}

NetworkReachability Reachability::Probe() {
    // The interfaces are asked first, so host names are looked up only when no usable interface is
    // found.
    if (probe_.hasLocalNetwork()) return NetworkReachability::ReachableViaLocalNetwork;
    for (const std::string& host : hosts_) {
        if (IsLoopbackHost(host)) return NetworkReachability::ReachableViaLocalNetwork;
    }
    return NetworkReachability::NotReachable;
}

bool Reachability::IsLoopbackHost(const std::string& host) {
    auto known = loopbackHosts_.find(host);
    if (known != loopbackHosts_.end()) return known->second;
    bool loopback = probe_.isLoopbackHost(host);
    // A negative answer is stored as well, so later probes do not repeat a name lookup, which can
    // block the caller.
    loopbackHosts_.emplace(host, loopback);
    return loopback;
}

bool Reachability::SystemHasLocalNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        // An interface counts only when it is both enabled and running, so one that is up but has
        // no link is skipped.
        bool up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
        found = up && IsRoutableAddress(entry->ifa_addr);
    }
    // The loop may stop early, but `interfaces` still points at the head, so the whole list is
    // freed.
    freeifaddrs(interfaces);
    return found;
}

bool Reachability::SystemResolvesToLoopback(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Fixing the socket type keeps getaddrinfo from listing each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    // A name that cannot be resolved counts as not loopback, and there is no list to free.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &results) != 0) return false;
    bool loopback = false;
    // One loopback address among the results is enough.
    for (addrinfo* result = results; result != nullptr && !loopback; result = result->ai_next) {
        loopback = IsLoopbackAddress(result->ai_addr);
    }
    freeaddrinfo(results);
    return loopback;
}

}  // namespace engine
