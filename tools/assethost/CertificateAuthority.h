// The host's own certificate authority, kept in its state folder, and the loopback server certificate it
// signs: clients verify the host by trusting the one CA file, never by switching verification off.
#pragma once

#include <filesystem>
#include <optional>

#include "tools/assethost/OpenSsl.h"

namespace assethost {

class CertificateAuthority {
  public:
    static constexpr const char* kCaCertificateFile = "ca-cert.pem";
    static constexpr const char* kCaKeyFile = "ca-key.pem";
    static constexpr const char* kServerCertificateFile = "server-cert.pem";
    static constexpr const char* kServerKeyFile = "server-key.pem";

    // Reuses what stateDir holds and remakes every part that is missing, unreadable, expired or no longer
    // signed by the authority. Keys are written 0600. None when the folder cannot be written (logged).
    static std::optional<CertificateAuthority> LoadOrCreate(const std::filesystem::path& stateDir);

    // The PEM file a client trusts.
    const std::filesystem::path& CaFile() const { return caFile_; }
    // For "localhost" and 127.0.0.1, signed by the authority; owned here.
    X509* ServerCertificate() const { return serverCertificate_.get(); }
    EVP_PKEY* ServerKey() const { return serverKey_.get(); }

  private:
    CertificateAuthority(std::filesystem::path caFile, UniqueCertificate certificate, UniqueKey key);

    std::filesystem::path caFile_;
    UniqueCertificate serverCertificate_;
    UniqueKey serverKey_;
};

}  // namespace assethost
