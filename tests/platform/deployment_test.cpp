/*
 * Checks the round trip of deployment settings through YAML and the messages for input that cannot
 * be loaded. Settings moved to a local address must parse back equal, and each bad text must throw
 * a runtime_error that names its own problem.
 */
#include "platform/deployment/deployment.h"

#include <gmock/gmock.h>

namespace qf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Deployment, TheLocalServersCopyReadsBackWithEveryAddressMoved) {
    Deployment deployment = Deployment::Load("config/deployment.yaml");
    deployment.PointAt("http://127.0.0.1:4000");
    // The colon followed by a space would read as a YAML mapping if written bare, so the round
    // trip holds only if ToYaml quotes it.
    deployment.extraTrustRoot = "/etc/root: mine.pem";

    EXPECT_EQ(Deployment::Parse(deployment.ToYaml()), deployment);
    EXPECT_THAT(deployment.ToYaml(), Not(HasSubstr(".example")));
    EXPECT_EQ(deployment.addresses.harvoId, "http://127.0.0.1:4000/harvo");
}

TEST(Deployment, ABadFileIsRefusedWithASentence) {
    std::string withoutPush = Deployment().ToYaml();
    // Renames only the key: "push:" becomes "pull:", the YAML stays valid and one address is
    // missing.
    withoutPush.replace(withoutPush.find("push:"), 4, "pull");
    const std::pair<std::string, const char*> cases[] = {
        {withoutPush, "addresses.push is missing"},
        {"addresses: 3", "addresses.login_local is missing"},
        {"a: [", "not valid YAML"},
        {"", "holds no settings"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Deployment::Parse(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
    EXPECT_THAT([] { Deployment::Load("absent.yaml"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("absent.yaml")));
}

}  // namespace
}  // namespace qf
