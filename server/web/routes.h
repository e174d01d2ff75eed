/// The table that says which function answers an HTTP request.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/io/url.h"

namespace qf::server {

class Sql;

enum class HttpStatus : unsigned {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    ServerError = 500
};

struct WebRequest {
    std::string method;
    /// Without the query. For a folder's handler, only what follows the folder.
    std::string path;
    std::string body;
};

struct WebReply {
    static WebReply Of(const Json& json, HttpStatus status = HttpStatus::Ok);
    /// Not found unless `path` names a file and stays below `folder`.
    static WebReply FileBelow(const std::filesystem::path& folder, const std::string& path,
                              std::string contentType = "application/octet-stream");

    HttpStatus status = HttpStatus::Ok;
    std::string contentType = "text/plain";
    std::string body;
};

/// Thrown by a handler to undo its work and answer `{"error": text}`.
struct WebRefusal {
    HttpStatus status = HttpStatus::BadRequest;
    std::string text;
};

/// A member of a JSON request; refuses the request when it has no such text.
std::string RequireText(const Json& body, std::string_view name);

/// Refuses the request as unauthorised unless the member is that key.
void RequireKey(const Json& body, std::string_view name, const std::string& key);

/// Empty if the form has no such field.
std::string FormValue(const FormFields& form, std::string_view name);

class Routes {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// Each request is one transaction of `sql`.
    explicit Routes(Sql& sql) : sql(sql) {}

    /// Answers every GET below `folder`, which starts and ends with "/".
    void GetBelow(std::string folder, Handler handler);
    void Post(std::string path, Handler handler);
    void PostJson(std::string path, std::function<Json(const Json& body)> handler);

    /// A handler that throws anything but a refusal is logged and answered as a server error.
    WebReply Answer(WebRequest request) const;

private:
    WebReply Run(const Handler& handler, const WebRequest& request) const;

    Sql& sql;
    /// In descending order, so that a folder comes before those that contain it.
    std::map<std::string, Handler, std::greater<>> folders;
    std::map<std::string, Handler> posts;
};

}  // namespace qf::server
