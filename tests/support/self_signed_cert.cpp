/*
 * Creates a P-256 key and a certificate in memory with OpenSSL, signs the certificate with that
 * same key, and writes both as PEM files whose paths go back to the caller.
 */
#include "tests/support/self_signed_cert.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace testing_support {

namespace {

void WritePem(const std::filesystem::path& path, auto write) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    write(file);
    std::fclose(file);
}

}  // namespace

CertificateFiles WriteSelfSignedCertificate(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Offsets are seconds from now: valid from an hour ago until a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Copies the subject, so the name entry must already be in place.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
        X509_add_ext(cert, san, -1);
        X509_EXTENSION_free(san);
    }
    // The signature covers the fields and extension set above, so it comes after them.
    X509_sign(cert, key, EVP_sha256());
    WritePem(files.certificate, [&](FILE* f) { PEM_write_X509(f, cert); });
    // The null cipher leaves the key unencrypted, so reading it takes no passphrase.
    WritePem(files.privateKey, [&](FILE* f) { PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

}  // namespace testing_support
