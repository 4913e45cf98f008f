/*
 * Runs CertificateAuthority::LoadOrCreate on temporary state folders and judges the result through
 * the files it leaves and through an OpenSSL check like a client's. The tests start from an empty
 * folder, from a complete one, and from one damaged in a single way. In the damage cases a first
 * call fills the folder, the damage edits it, and a second call has to give a usable pair again.
 * Comparing file bytes before and after shows what was kept and what was remade.
 */
#include "tools/assethost/CertificateAuthority.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <openssl/pem.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

namespace fs = std::filesystem;
using CA = CertificateAuthority;

// Null when the file cannot be opened or holds no readable PEM certificate, so callers test the
// pointer before using it.
UniqueCertificate ReadCertificate(const fs::path& file) {
    UniqueBio bio(BIO_new_file(file.c_str(), "r"));
    return UniqueCertificate(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

UniqueKey ReadKey(const fs::path& file) {
    UniqueBio bio(BIO_new_file(file.c_str(), "r"));
    return UniqueKey(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// ASSERT_TRUE needs a function returning void and leaves only this function when it fails. The BIO
// is released on return, which closes the file before the next reader opens it.
void WriteCertificate(const fs::path& file, X509* certificate) {
    UniqueBio bio(BIO_new_file(file.c_str(), "w"));
    ASSERT_TRUE(bio && PEM_write_bio_X509(bio.get(), certificate) == 1);
}

// Re-signs a copy of the stored server certificate with a validity that ended yesterday.
void ExpireServerCertificate(const fs::path& stateDir) {
    // The stored certificate keeps its names and key, and the stored authority key signs it, so
    // the dates are the only thing wrong with it.
    UniqueCertificate certificate = ReadCertificate(stateDir / CA::kServerCertificateFile);
    UniqueKey caKey = ReadKey(stateDir / CA::kCaKeyFile);
    ASSERT_TRUE(certificate && caKey);
    // Offsets are seconds from now: the validity runs from three days ago to one day ago, so the
    // start still lies before the end.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3 * 86400L);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), -86400L);
    // Signing comes after the date changes because the signature covers the dates. Signed earlier,
    // the certificate would fail for a bad signature instead of for its age.
    ASSERT_GT(X509_sign(certificate.get(), caKey.get(), EVP_sha256()), 0);
    WriteCertificate(stateDir / CA::kServerCertificateFile, certificate.get());
}

// What a client does: trust only the CA file, then check the chain and the names.
bool ClientAccepts(const CA& authority) {
    UniqueCertificate ca = ReadCertificate(authority.CaFile());
    if (!ca) return false;
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference, so `ca` still releases its own when the function returns.
    X509_STORE_add_cert(store, ca.get());
    X509_STORE_CTX* context = X509_STORE_CTX_new();
    // The null last argument passes no intermediate certificates, so the CA file has to be the
    // direct issuer. Verification also checks the validity dates against the current time.
    X509_STORE_CTX_init(context, store, authority.ServerCertificate(), nullptr);
    const bool chainOk = X509_verify_cert(context) == 1;
    X509_STORE_CTX_free(context);
    X509_STORE_free(store);
    // These checks return 1 for a match, 0 for a mismatch and may return negative values on
    // errors, hence the comparison with 1 rather than a plain truth test. The last one ties the
    // certificate to the private key held beside it.
    return chainOk && X509_check_host(authority.ServerCertificate(), "localhost", 0, 0, nullptr) == 1 &&
           X509_check_ip_asc(authority.ServerCertificate(), "127.0.0.1", 0) == 1 &&
           X509_check_private_key(authority.ServerCertificate(), authority.ServerKey()) == 1;
}

// Keeps only the permission bits, without the file type. If stat fails the zeroed struct gives 0,
// which matches none of the expected modes.
mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(CertificateAuthority, FirstStartMakesAnAuthorityAndAServerCertificateItSigns) {
    TempDir temp;
    // Neither `nested` nor `state` exists yet, so the call has to create the parent folder too.
    const fs::path state = temp.Path() / "nested/state";
    const auto authority = CA::LoadOrCreate(state);
    ASSERT_TRUE(authority);
    EXPECT_EQ(authority->CaFile(), state / CA::kCaCertificateFile);
    EXPECT_TRUE(ClientAccepts(*authority));
    EXPECT_EQ(ModeOf(state / CA::kCaKeyFile), 0600u);
    EXPECT_EQ(ModeOf(state / CA::kServerKeyFile), 0600u);
    EXPECT_EQ(ModeOf(state), 0700u);
}

TEST(CertificateAuthority, LaterStartsReuseTheStoredFiles) {
    TempDir temp;
    ASSERT_TRUE(CA::LoadOrCreate(temp.Path()));
    // Whole files are compared: a certificate issued again for the same names would still satisfy
    // ClientAccepts, but its bytes would differ.
    const std::string ca = ReadFile(temp.Path() / CA::kCaCertificateFile);
    const std::string server = ReadFile(temp.Path() / CA::kServerCertificateFile);
    const std::string serverKey = ReadFile(temp.Path() / CA::kServerKeyFile);

    const auto again = CA::LoadOrCreate(temp.Path());
    ASSERT_TRUE(again);
    EXPECT_EQ(ReadFile(temp.Path() / CA::kCaCertificateFile), ca);
    EXPECT_EQ(ReadFile(temp.Path() / CA::kServerCertificateFile), server);
    EXPECT_EQ(ReadFile(temp.Path() / CA::kServerKeyFile), serverKey);
    EXPECT_TRUE(ClientAccepts(*again));
}

// Each case starts from its own complete folder. `authorityRemade` says whether the CA file must
// change; the server certificate must change in every case, since a new authority also needs a new
// certificate signed by it.
TEST(CertificateAuthority, RemakesWhatIsMissingUnreadableOrExpired) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool authorityRemade;
    };
    const Case cases[] = {
        {"server key missing", [](const fs::path& s) { fs::remove(s / CA::kServerKeyFile); }, false},
        {"server certificate garbled",
         [](const fs::path& s) { WriteFile(s / CA::kServerCertificateFile, "junk"); }, false},
        {"server certificate expired", ExpireServerCertificate, false},
        {"server certificate from another authority",
         [](const fs::path& s) {
             // The second authority only has to live until its files are copied; its folder goes
             // when the lambda returns.
             TempDir other;
             ASSERT_TRUE(CA::LoadOrCreate(other.Path()));
             fs::copy_file(other.Path() / CA::kServerCertificateFile, s / CA::kServerCertificateFile,
                           fs::copy_options::overwrite_existing);
             // The key is copied with its certificate so that the two still match each other. The
             // wrong issuer is then the only reason to reject the pair.
             fs::copy_file(other.Path() / CA::kServerKeyFile, s / CA::kServerKeyFile,
                           fs::copy_options::overwrite_existing);
         },
         false},
        {"authority certificate missing", [](const fs::path& s) { fs::remove(s / CA::kCaCertificateFile); },
         true},
        {"authority key garbled", [](const fs::path& s) { WriteFile(s / CA::kCaKeyFile, "-----BEGIN"); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        ASSERT_TRUE(CA::LoadOrCreate(temp.Path()));
        const std::string ca = ReadFile(temp.Path() / CA::kCaCertificateFile);
        const std::string server = ReadFile(temp.Path() / CA::kServerCertificateFile);
        // The bytes were read before this point, so the later comparison is with the healthy
        // certificate and not with the damaged file.
        c.damage(temp.Path());

        const auto remade = CA::LoadOrCreate(temp.Path());
        ASSERT_TRUE(remade);
        EXPECT_TRUE(ClientAccepts(*remade));
        EXPECT_NE(ReadFile(temp.Path() / CA::kServerCertificateFile), server);
        // Checks both directions: a lost or garbled authority must be replaced, and server damage
        // must leave it alone, because clients that trust the old CA file would otherwise reject
        // the host.
        EXPECT_EQ(ReadFile(temp.Path() / CA::kCaCertificateFile) != ca, c.authorityRemade);
    }
}

}  // namespace
}  // namespace assethost::test
