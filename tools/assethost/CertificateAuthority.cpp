// Makes, checks and stores the authority and server certificate with OpenSSL 3's EVP API (EC P-256 keys).
#include "tools/assethost/CertificateAuthority.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>

#include "engine/core/Log.h"

namespace assethost {
namespace {

namespace fs = std::filesystem;
using engine::Log;

constexpr long kSecondsPerDay = 24L * 60 * 60;
constexpr long kCaDays = 3650;
// Clients cap the lifetime of server certificates they accept; 825 days is within every common cap.
constexpr long kServerDays = 825;
// Starts validity an hour early so a client whose clock lags slightly still accepts a fresh certificate.
constexpr long kClockSkewSeconds = 60L * 60;
constexpr mode_t kKeyMode = 0600;
constexpr mode_t kCertificateMode = 0644;

struct CertifiedKey {
    UniqueCertificate certificate;
    UniqueKey key;
};

std::string ErrnoText() { return std::strerror(errno); }

UniqueKey GenerateKey() { return UniqueKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")); }

bool SetRandomSerial(X509* certificate) {
    UniqueBignum serial(BN_new());
    return serial && BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
           BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr;
}

bool SetCommonName(X509_NAME* name, const char* commonName) {
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                      reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1;
}

bool AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    UniqueExtension extension(X509V3_EXT_nconf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

UniqueCertificate NewCertificate(EVP_PKEY* subjectKey, const char* commonName, long days) {
    UniqueCertificate certificate(X509_new());
    if (!certificate) return nullptr;
    X509* raw = certificate.get();
    const bool ok = X509_set_version(raw, X509_VERSION_3) == 1 && SetRandomSerial(raw) &&
                    X509_gmtime_adj(X509_getm_notBefore(raw), -kClockSkewSeconds) != nullptr &&
                    X509_gmtime_adj(X509_getm_notAfter(raw), days * kSecondsPerDay) != nullptr &&
                    X509_set_pubkey(raw, subjectKey) == 1 &&
                    SetCommonName(X509_get_subject_name(raw), commonName);
    if (!ok) return nullptr;
    return certificate;
}

CertifiedKey MakeAuthority() {
    UniqueKey key = GenerateKey();
    if (!key) return {};
    UniqueCertificate certificate = NewCertificate(key.get(), "Spotwell Local Host CA", kCaDays);
    if (!certificate) return {};
    X509* raw = certificate.get();
    const bool ok = X509_set_issuer_name(raw, X509_get_subject_name(raw)) == 1 &&
                    AddExtension(raw, raw, NID_basic_constraints, "critical,CA:TRUE") &&
                    AddExtension(raw, raw, NID_key_usage, "critical,keyCertSign,cRLSign") &&
                    AddExtension(raw, raw, NID_subject_key_identifier, "hash") &&
                    X509_sign(raw, key.get(), EVP_sha256()) > 0;
    if (!ok) return {};
    return {std::move(certificate), std::move(key)};
}

CertifiedKey IssueServerCertificate(const CertifiedKey& authority) {
    UniqueKey key = GenerateKey();
    if (!key) return {};
    UniqueCertificate certificate = NewCertificate(key.get(), "localhost", kServerDays);
    if (!certificate) return {};
    X509* raw = certificate.get();
    X509* issuer = authority.certificate.get();
    const bool ok = X509_set_issuer_name(raw, X509_get_subject_name(issuer)) == 1 &&
                    AddExtension(raw, issuer, NID_basic_constraints, "critical,CA:FALSE") &&
                    AddExtension(raw, issuer, NID_key_usage, "critical,digitalSignature") &&
                    AddExtension(raw, issuer, NID_ext_key_usage, "serverAuth") &&
                    AddExtension(raw, issuer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
                    AddExtension(raw, issuer, NID_subject_key_identifier, "hash") &&
                    AddExtension(raw, issuer, NID_authority_key_identifier, "keyid:always") &&
                    X509_sign(raw, authority.key.get(), EVP_sha256()) > 0;
    if (!ok) return {};
    return {std::move(certificate), std::move(key)};
}

// Our keys are stored unencrypted; refusing any passphrase keeps OpenSSL from prompting on the terminal.
int NoPassphrase(char*, int, int, void*) { return 0; }

CertifiedKey ReadCertifiedKey(const fs::path& certificateFile, const fs::path& keyFile) {
    CertifiedKey result;
    if (UniqueBio bio{BIO_new_file(certificateFile.c_str(), "r")}) {
        result.certificate.reset(PEM_read_bio_X509(bio.get(), nullptr, NoPassphrase, nullptr));
    }
    if (UniqueBio bio{BIO_new_file(keyFile.c_str(), "r")}) {
        result.key.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, NoPassphrase, nullptr));
    }
    return result;
}

bool IsCurrent(X509* certificate) {
    return X509_cmp_current_time(X509_get0_notBefore(certificate)) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate)) > 0;
}

bool IsMatchingCurrentPair(const CertifiedKey& pair) {
    return pair.certificate && pair.key &&
           X509_check_private_key(pair.certificate.get(), pair.key.get()) == 1 &&
           IsCurrent(pair.certificate.get());
}

bool IsUsableAuthority(const CertifiedKey& authority) {
    return IsMatchingCurrentPair(authority) && X509_check_ca(authority.certificate.get()) >= 1;
}

bool IsUsableServerCertificate(const CertifiedKey& server, const CertifiedKey& authority) {
    if (!IsMatchingCurrentPair(server)) return false;
    X509* certificate = server.certificate.get();
    return X509_check_issued(authority.certificate.get(), certificate) == X509_V_OK &&
           X509_verify(certificate, X509_get0_pubkey(authority.certificate.get())) == 1 &&
           X509_check_host(certificate, "localhost", 0, 0, nullptr) == 1 &&
           X509_check_ip_asc(certificate, "127.0.0.1", 0) == 1;
}

// Writes through a temporary file and a rename, so a reader never sees half a PEM file.
bool WriteFileAtomically(const fs::path& path, mode_t mode, const std::function<bool(BIO*)>& write) {
    fs::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        Log::Error("Cannot write " + temporary.string() + ": " + ErrnoText());
        return false;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    {
        UniqueBio bio(BIO_new_fd(fd, BIO_NOCLOSE));
        ok = ok && bio && write(bio.get()) && BIO_flush(bio.get()) == 1;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Log::Error("Cannot write " + path.string() + ": " + ErrnoText());
    ::unlink(temporary.c_str());
    return false;
}

bool WriteCertifiedKey(const CertifiedKey& pair, const fs::path& certificateFile, const fs::path& keyFile) {
    const bool keyWritten = WriteFileAtomically(keyFile, kKeyMode, [&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, pair.key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return keyWritten && WriteFileAtomically(certificateFile, kCertificateMode, [&](BIO* bio) {
               return PEM_write_bio_X509(bio, pair.certificate.get()) == 1;
           });
}

bool EnsureStateFolder(const fs::path& stateDir) {
    std::error_code error;
    if (fs::is_directory(stateDir, error)) return true;
    fs::create_directories(stateDir, error);
    if (error) {
        Log::Error("Cannot create the state folder " + stateDir.string() + ": " + error.message());
        return false;
    }
    // The folder holds private keys: only its owner may look inside.
    fs::permissions(stateDir, fs::perms::owner_all, fs::perm_options::replace, error);
    return true;
}

// Two hosts starting at once on one state folder must not each make an authority and overwrite the other's.
class StateLock {
  public:
    explicit StateLock(const fs::path& stateDir)
        : fd_(::open((stateDir / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~StateLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

  private:
    int fd_;
};

}  // namespace

CertificateAuthority::CertificateAuthority(fs::path caFile, UniqueCertificate certificate, UniqueKey key)
    : caFile_(std::move(caFile)), serverCertificate_(std::move(certificate)), serverKey_(std::move(key)) {}

std::optional<CertificateAuthority> CertificateAuthority::LoadOrCreate(const fs::path& stateDir) {
    if (!EnsureStateFolder(stateDir)) return std::nullopt;
    StateLock lock(stateDir);
    const fs::path caCertificateFile = stateDir / kCaCertificateFile;
    const fs::path caKeyFile = stateDir / kCaKeyFile;
    const fs::path serverCertificateFile = stateDir / kServerCertificateFile;
    const fs::path serverKeyFile = stateDir / kServerKeyFile;

    CertifiedKey authority = ReadCertifiedKey(caCertificateFile, caKeyFile);
    const bool reuseAuthority = IsUsableAuthority(authority);
    if (!reuseAuthority) {
        authority = MakeAuthority();
        if (!authority.certificate || !WriteCertifiedKey(authority, caCertificateFile, caKeyFile)) {
            Log::Error("Cannot make the host's certificate authority in " + stateDir.string());
            ERR_clear_error();
            return std::nullopt;
        }
        Log::Info("Made a new certificate authority in " + stateDir.string());
    }

    CertifiedKey server =
        reuseAuthority ? ReadCertifiedKey(serverCertificateFile, serverKeyFile) : CertifiedKey{};
    if (!IsUsableServerCertificate(server, authority)) {
        server = IssueServerCertificate(authority);
        if (!server.certificate || !WriteCertifiedKey(server, serverCertificateFile, serverKeyFile)) {
            Log::Error("Cannot issue the host's server certificate in " + stateDir.string());
            ERR_clear_error();
            return std::nullopt;
        }
        Log::Info("Issued a new server certificate for localhost and 127.0.0.1");
    }
    // Failed reads of stale files leave entries in this thread's OpenSSL error queue; a later TLS call on
    // the same thread would misread them as its own failure.
    ERR_clear_error();
    return CertificateAuthority(caCertificateFile, std::move(server.certificate), std::move(server.key));
}

}  // namespace assethost
