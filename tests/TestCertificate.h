/*
 * Builds a P-256 key and a certificate signed with it in memory, then writes both as PEM files.
 * False means a checked step failed; the certificate file may already exist when writing the key
 * fails.
 */
#pragma once
// A throwaway self-signed certificate for 127.0.0.1 and its key, as PEM files, for the tests that
// speak https; it is its own authority, so a client told to trust it accepts it.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace game::test {

inline bool WriteTestCertificate(const std::string& certFile, const std::string& keyFile) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) return false;
    X509* x = cert.get();
    // The field counts from zero, so 2 means version 3, which extensions require.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from a minute ago, which tolerates a slightly later clock here, until an hour from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key.get());
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equals subject, which makes the certificate self-issued.
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    // Clients match an IP address against the alternative name, and CA:TRUE lets the certificate
    // act as its own authority.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value),
                                                                            X509_EXTENSION_free);
        if (!ext || X509_add_ext(x, ext.get(), -1) != 1) return false;
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (X509_sign(x, key.get(), EVP_sha256()) == 0) return false;
    auto write = [](const std::string& path, auto&& put) {
        std::unique_ptr<FILE, decltype(&fclose)> f(std::fopen(path.c_str(), "w"), fclose);
        // A file that could not be opened leaves f null, so put is not called.
        return f && put(f.get()) == 1;
    };
    return write(certFile, [&](FILE* f) { return PEM_write_X509(f, x); }) &&
           write(keyFile, [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace game::test
