/// A web server on loopback whose answers a test scripts, and which remembers what it was asked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qf {

class FakeRemote {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        enum class Delivery { Whole, CutMidway, Never };

        std::string body;
        unsigned status = 200;
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    FakeRemote();
    /// Serves HTTPS with the certificate and private key of one PEM file.
    explicit FakeRemote(const std::filesystem::path& identity);
    ~FakeRemote();

    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "") const;

    /// Answers `path` this way from now on. A path without an answer gets 404.
    void Answer(const std::string& path, Reply reply);

    /// Answers the next request for `path` this way, ahead of its standing answer.
    void AnswerOnce(const std::string& path, Reply reply);

    /// The requests for `path` so far, oldest first.
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct Server;

    std::unique_ptr<Server> server;
};

}  // namespace qf
