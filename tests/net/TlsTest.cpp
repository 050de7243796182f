// Certificates are always checked: a server whose certificate nobody vouches for gets no request
// from the game, while a client that skips the check reaches it.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>

#include "NetFixture.h"
#include "net/QueHttp.h"

namespace {

// A self-signed certificate for 127.0.0.1, valid for an hour.
bool WriteSelfSigned(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    if (!key || !x) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(x, name);
    bool ok = X509_sign(x, key, EVP_sha256()) > 0;
    FILE* c = std::fopen(certPath.c_str(), "w");
    FILE* k = std::fopen(keyPath.c_str(), "w");
    ok = ok && c && k && PEM_write_X509(c, x) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
    X509_free(x);
    EVP_PKEY_free(key);
    return ok;
}

class TlsTest : public NetFixture {};

TEST_F(TlsTest, UntrustedCertificateIsRefused) {
    ASSERT_TRUE(WriteSelfSigned(Data("cert.pem"), Data("key.pem")));
    lockbox_server::Options so;
    so.port = 0;
    so.contentDir = LOCKBOX_SERVER_CONTENT;
    so.tlsCert = Data("cert.pem");
    so.tlsKey = Data("key.pem");
    lockbox_server::Server tls(so);
    ASSERT_GT(tls.Start(), 0);
    ASSERT_EQ(tls.BaseUrl().rfind("https://", 0), 0u);

    engine::platform::SetServerOverride(tls.BaseUrl());
    auto* http = NewObject("Http")->AddComponent<QueHttp>();
    http->HttpRequest(QueHttp::HTTP_SERVER_URL() + "adv/AdList/", {}, true, false);
    ASSERT_TRUE(Until([&] { return http->IsEnd(); }));
    EXPECT_EQ(http->GetErrorNo(), RESULT_ERROR_NO_NETWORK) << http->GetErrorText();
    EXPECT_EQ(tls.CountRoute("adlist"), 0);

    // The server itself answers a client that does not check.
    httplib::SSLClient client("127.0.0.1", tls.Port());
    client.enable_server_certificate_verification(false);
    auto res = client.Post("/adv/AdList/", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

}  // namespace
