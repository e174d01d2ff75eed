/// A fresh self-signed certificate with its key, in a temporary file that lasts as long as this.
#pragma once

#include <filesystem>
#include <string>

namespace qf::test {

class TestCertificate {
public:
    explicit TestCertificate(const std::string& host);
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;
    ~TestCertificate();

    /// Makes this process trust it, in place of the system's authorities.
    void Trust() const;

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

}  // namespace qf::test
