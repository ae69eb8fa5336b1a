// Certificates made at test time for wss tests: a self-signed CA, server identities it signs for
// the names a test picks, and the CA written to a temporary file as a client's trust list.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "server/LoopbackGameServer.h"

namespace Velmo::Testing {

class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const std::string& commonName) : m_Key(NewKey()), m_Cert(NewCert(commonName)) {
        // Issuer and subject are the same name, which together with signing by its own key makes
        // this a self-signed root.
        X509_set_issuer_name(m_Cert.get(), X509_get_subject_name(m_Cert.get()));
        AddExtension(m_Cert.get(), m_Cert.get(), NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(m_Cert.get(), m_Cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(m_Cert.get(), m_Cert.get(), NID_subject_key_identifier, "hash");
        // Signing comes last because the signature covers the names, the key and the extensions; a
        // later change would invalidate it.
        Sign(m_Cert.get(), m_Key.get());
    }

    // altNames as OpenSSL writes them: "DNS:localhost,IP:127.0.0.1".
    LoopbackGameServer::TlsIdentity Issue(const std::string& commonName, const std::string& altNames) const {
        Key key = NewKey();
        Cert cert = NewCert(commonName);
        // NewCert has put the authority's public key into the certificate. It must be replaced by
        // the server's own, or the private key returned below would not match.
        X509_set_pubkey(cert.get(), key.get());
        X509_set_issuer_name(cert.get(), X509_get_subject_name(m_Cert.get()));
        AddExtension(m_Cert.get(), cert.get(), NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(m_Cert.get(), cert.get(), NID_ext_key_usage, "serverAuth");
        AddExtension(m_Cert.get(), cert.get(), NID_subject_alt_name, altNames);
        // "keyid" copies the subject key identifier of the issuer, so the authority's certificate
        // must already carry that extension.
        AddExtension(m_Cert.get(), cert.get(), NID_authority_key_identifier, "keyid");
        Sign(cert.get(), m_Key.get());
        // The server's certificate goes first and its issuer after it, the order in which TLS
        // expects a chain.
        return {Pem(cert.get()) + Pem(m_Cert.get()), Pem(key.get())};
    }

    std::string CertificatePem() const { return Pem(m_Cert.get()); }

private:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

    static void Check(bool ok, const char* what) {
        if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
    }

    static Key NewKey() {
        Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        Check(key != nullptr, "key");
        return key;
    }

    Cert NewCert(const std::string& commonName) const {
        // Shared by all authorities in the process, so no two certificates made here get the same
        // serial number.
        static std::atomic<long> serial{1};
        Cert cert(X509_new(), &X509_free);
        Check(cert != nullptr, "certificate");
        // The field counts from zero: 2 means X.509 version 3, which extensions require.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
        // Validity starts an hour in the past, so small clock differences do not matter, and ends
        // a day from now.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
        X509_set_pubkey(cert.get(), m_Key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
        return cert;
    }

    static void AddExtension(X509* issuer, X509* subject, int nid, const std::string& value) {
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer, subject, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        Check(extension != nullptr, "extension");
        X509_add_ext(subject, extension, -1);
        // X509_add_ext stores a copy, so this one still has to be freed here.
        X509_EXTENSION_free(extension);
    }

    // X509_sign returns the signature's size, or 0 on failure, hence the comparison with zero.
    static void Sign(X509* cert, EVP_PKEY* key) { Check(X509_sign(cert, key, EVP_sha256()) > 0, "signature"); }

    template <class Write>
    static std::string ToPem(Write write) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        Check(bio && write(bio.get()) == 1, "PEM");
        char* data = nullptr;
        // The data pointer refers to memory owned by the BIO, so the text is copied before the BIO
        // is freed on return.
        const long size = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, static_cast<size_t>(size));
    }
    static std::string Pem(X509* cert) {
        return ToPem([cert](BIO* bio) { return PEM_write_bio_X509(bio, cert); });
    }
    static std::string Pem(EVP_PKEY* key) {
        return ToPem(
            [key](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    }

    // Must stay declared before m_Cert: members are initialised in this order, and NewCert reads
    // m_Key while building m_Cert.
    Key m_Key;
    Cert m_Cert;
};

// A file holding some PEM text, removed with the object.
class TemporaryPemFile {
public:
    explicit TemporaryPemFile(const std::string& pem) {
        // The process id separates parallel test processes, and the counter separates objects
        // within one process.
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("velmo-test-ca-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem");
        std::ofstream(m_Path, std::ios::binary) << pem;
    }
    ~TemporaryPemFile() {
        // With an error_code, remove reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove(m_Path, ignored);
    }
    // A copy would share the path, and whichever object died first would delete the other's file.
    TemporaryPemFile(const TemporaryPemFile&) = delete;
    TemporaryPemFile& operator=(const TemporaryPemFile&) = delete;

    std::string Path() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

}  // namespace Velmo::Testing
