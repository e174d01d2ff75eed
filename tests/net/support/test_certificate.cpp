/*
 * Builds a P-256 key and an X.509 certificate in memory, then writes both as PEM into one file,
 * which can serve as certificate chain, private key and trusted authority alike. Trust points
 * OpenSSL's default certificate file variable at it, and destruction clears that variable and
 * removes the file.
 */
#include "tests/net/support/test_certificate.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace qf::test {
namespace {

constexpr long VALID_SECONDS = 3600;

bool IsIpAddress(const std::string& host) {
    return host.find_first_not_of("0123456789.:") == std::string::npos;
}

// Ties an OpenSSL object to its free function, passed as a template argument.
template <auto FREE, class T>
auto Own(T* object) {
    return std::unique_ptr<T, decltype(FREE)>(object, FREE);
}

}  // namespace

// The process id keeps test processes that run side by side from sharing a file.
TestCertificate::TestCertificate(const std::string& host)
    : file(std::filesystem::temp_directory_path() / fmt::format("quillfen-{}-{}.pem", getpid(), host)) {
    const auto key = Own<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const auto certificate = Own<X509_free>(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Starting an hour back tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -VALID_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALID_SECONDS);
    X509_set_pubkey(certificate.get(), key.get());
    // Host checks look at the alternative names alone, and only there for an IP address.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const std::string alternative = (IsIpAddress(host) ? "IP:" : "DNS:") + host;
    const auto names = Own<X509_EXTENSION_free>(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternative.c_str()));
    X509_add_ext(certificate.get(), names.get(), -1);
    // The signature covers all the fields and the extension, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto output = Own<BIO_free>(BIO_new_file(file.c_str(), "w"));
    PEM_write_bio_X509(output.get(), certificate.get());
    PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TestCertificate::~TestCertificate() {
    unsetenv(X509_get_default_cert_file_env());
    std::filesystem::remove(file);
}

void TestCertificate::Trust() const {
    setenv(X509_get_default_cert_file_env(), file.c_str(), 1);
}

}  // namespace qf::test
