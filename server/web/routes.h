/// The table that says which function answers an HTTP request.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace qf::server {

enum class HttpStatus : unsigned { Ok = 200, NotFound = 404, ServerError = 500 };

struct WebRequest {
    std::string method;
    /// Without the query. For a folder's handler, only what follows the folder.
    std::string path;
    std::string body;
};

struct WebReply {
    HttpStatus status = HttpStatus::Ok;
    std::string contentType = "text/plain";
    std::string body;
};

class Routes {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Answers every GET below `folder`, which starts and ends with "/".
    void GetBelow(std::string folder, Handler handler);

    /// A handler that throws is logged and answered as a server error.
    WebReply Answer(WebRequest request) const;

private:
    /// In descending order, so that a folder comes before those that contain it.
    std::map<std::string, Handler, std::greater<>> folders;
};

}  // namespace qf::server
