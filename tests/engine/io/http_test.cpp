/*
 * Runs real requests against FakeRemote servers and checks the result, the body and what the
 * server received. HttpTest::Run starts a fetch as a routine, lets the sandbox settle and returns
 * the response, so most tests read as plain calls. The later tests cover requests that outlive a
 * run or an owner, and HTTPS with certificates that WriteIdentity makes on the spot. Those need
 * their identity file before a server or the trusted root can use it.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/base/pending_io.h"
#include "engine/io/await/fetch.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf {
namespace {

using Delivery = FakeRemote::Reply::Delivery;

/// Writes a new key with its self-signed certificate, valid for the day that ends `expiresIn` seconds from
/// now.
void WriteIdentity(const std::filesystem::path& file, const std::string& host, long expiresIn = 3600) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // The name belongs to the certificate and is changed in place, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()),
                               -1, -1, 0);
    // Issuer and subject are the same, which lets one file serve both as the server's identity and
    // as the trusted root.
    X509_set_issuer_name(certificate.get(), name);
    // With -3600 the validity runs from 25 hours ago to one hour ago, so the certificate has
    // expired. The default gives 23 hours ago to one hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), expiresIn - 24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), expiresIn);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The file is closed when this goes out of scope, so it is complete once the function returns.
    // The key is written without a passphrase.
    const std::unique_ptr<BIO, int (*)(BIO*)> pem(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
    PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

struct HttpTest : testing::Test, Sandbox {
    HttpResponse Run(HttpRequest request) {
        // The preset error makes a fetch that never filled in its response show up in the checks.
        HttpResponse response{.error = "never finished"};
        // The routine writes into the local response through a reference, so Settle must bring it
        // to its end before the return.
        StartRoutine(Owner::Forever(), Http::Fetch(std::move(request), response));
        Settle();
        return response;
    }

    HttpResponse Get(const std::string& url) { return Run(HttpRequest::Get(url)); }
};

TEST_F(HttpTest, PostsCarryTheirBodyAndItsType) {
    // The length is given because a plain C string would end at the zero byte.
    remote.Answer("/post", {std::string("a\0b", 3)});
    EXPECT_EQ(Run(HttpRequest::PostForm(remote.Url("/post"), {{"u", "user@1"}})).body,
              std::string("a\0b", 3));
    Run(HttpRequest::PostJson(remote.Url("/post"), {{"version", 1}}));

    using testing::FieldsAre;
    EXPECT_THAT(
        remote.Requests("/post"),
        testing::ElementsAre(FieldsAre("POST", "/post", "application/x-www-form-urlencoded", "u=user%401"),
                             FieldsAre("POST", "/post", "application/json", R"({"version":1})")));
}

TEST_F(HttpTest, EachEndHasItsResult) {
    remote.Answer("/ok", {"fine"});
    remote.Answer("/moved", {.status = 302, .location = "/ok"});
    remote.Answer("/refused", {"why", 401});
    remote.Answer("/loop", {.status = 302, .location = "/loop"});
    remote.Answer("/to-file", {.status = 302, .location = "file:///etc/passwd"});
    remote.Answer("/cut", {.body = "0123456789", .delivery = Delivery::CutMidway});
    remote.Answer("/large", {std::string(101, 'x')});

    // A reply with an HTTP error keeps its status and body. The other failures give status 0 and
    // no body, even where half the body had arrived. The large reply has 101 bytes, one more than
    // the limit of 100 set below.
    const std::tuple<std::string, HttpResult, int, const char*> cases[] = {
        {remote.Url("/moved"), HttpResult::Success, 200, "fine"},
        {remote.Url("/refused"), HttpResult::ProtocolError, 401, "why"},
        {remote.Url("/loop"), HttpResult::ConnectionError, 0, ""},
        {remote.Url("/to-file"), HttpResult::ConnectionError, 0, ""},
        {remote.Url("/cut"), HttpResult::ConnectionError, 0, ""},
        {remote.Url("/large"), HttpResult::DataProcessingError, 0, ""},
        {"http://127.0.0.1:1/", HttpResult::ConnectionError, 0, ""},
        {"file:///etc/passwd", HttpResult::ConnectionError, 0, ""},
        {"", HttpResult::ConnectionError, 0, ""},
    };
    for (const auto& [url, result, status, body] : cases) {
        SCOPED_TRACE(url);
        const HttpResponse response = Run({.url = url, .maxReplyBytes = 100});
        EXPECT_EQ(std::tie(response.result, response.status, response.body), std::tie(result, status, body));
        // After a redirect the response still names the URL that was asked for, not the one that
        // answered.
        EXPECT_EQ(response.url, url);
        EXPECT_EQ(response.error.empty(), response.Succeeded());
    }
}

TEST_F(HttpTest, ASilentServerEndsInATimeOutAndDoesNotHoldUpExit) {
    remote.Answer("/silent", {.delivery = Delivery::Never});
    EXPECT_THAT(Run({.url = remote.Url("/silent"), .timeoutSeconds = 0.05}).error,
                testing::HasSubstr("timed out"));

    // This request is still under way at Restart, which has to end it without running the
    // callback.
    Http::Send(HttpRequest::Get(remote.Url("/silent")), Owner::Forever(),
               [](const HttpResponse&) { FAIL(); });
    EXPECT_TRUE(PendingIo::Any());
    Restart();
    EXPECT_FALSE(PendingIo::Any());
}

TEST_F(HttpTest, ARequestOutlivesItsOwnerButItsCallbackDoesNot) {
    Lifetime owner;
    Http::Send(HttpRequest::Get(remote.Url("/a")), owner, [](const HttpResponse&) { FAIL(); });
    auto response = std::make_unique<HttpResponse>();
    StartRoutine(owner, Http::Fetch(HttpRequest::Get(remote.Url("/a")), *response));
    // Renewing the owner cuts off both the callback and the routine, while the requests themselves
    // still reach the server. The response is freed next, so a routine that went on would write to
    // freed memory.
    owner.Renew();
    response.reset();
    Settle();
    EXPECT_EQ(remote.Requests("/a").size(), 2);
}

TEST_F(HttpTest, CertificatesAreCheckedForRootHostAndDate) {
    const auto identity = folder / "identity.pem";
    // Each call makes a new key and server. The first call is the one that passes, and the others
    // each change one thing: the root, the host or the date.
    const auto fetchFrom = [&](const char* host, long expiresIn, bool isTrusted) {
        WriteIdentity(identity, host, expiresIn);
        FakeRemote secure(identity);
        secure.Answer("/", {"secret"});
        Http::TrustExtraRoot(isTrusted ? identity : "");
        return Get(secure.Url("/")).result;
    };
    EXPECT_EQ(fetchFrom("127.0.0.1", 3600, true), HttpResult::Success);
    EXPECT_EQ(fetchFrom("127.0.0.1", 3600, false), HttpResult::ConnectionError);
    EXPECT_EQ(fetchFrom("other.example", 3600, true), HttpResult::ConnectionError);
    EXPECT_EQ(fetchFrom("127.0.0.1", -3600, true), HttpResult::ConnectionError);
}

TEST_F(HttpTest, ARedirectNeverLeavesHttps) {
    WriteIdentity(folder / "identity.pem", "127.0.0.1");
    FakeRemote secure(folder / "identity.pem");
    secure.Answer("/", {.status = 302, .location = remote.Url("/plain")});
    Http::TrustExtraRoot(folder / "identity.pem");

    EXPECT_EQ(Get(secure.Url("/")).result, HttpResult::ConnectionError);
    // The one request shows that the handshake worked, so the failure comes from the redirect and
    // not from the certificate.
    EXPECT_EQ(secure.Requests("/").size(), 1);
    EXPECT_TRUE(remote.Requests("/plain").empty());
}

}  // namespace
}  // namespace qf
