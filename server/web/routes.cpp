#include "server/web/routes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/io/files.h"
#include "server/storage/sql.h"

namespace qf::server {

WebReply WebReply::Of(const Json& json, HttpStatus status) {
    return {.status = status, .contentType = "application/json", .body = json.Dump()};
}

WebReply WebReply::FileBelow(const std::filesystem::path& folder, const std::string& path,
                             std::string contentType) {
    // A name that the file system refuses, such as one too long for it, names no file either.
    std::error_code refused;
    if (Files::IsPlainPath(path) && std::filesystem::is_regular_file(folder / path, refused)) {
        if (std::optional<std::string> bytes = Files::Read(folder / path)) {
            return {.contentType = std::move(contentType), .body = std::move(*bytes)};
        }
    }
    return {.status = HttpStatus::NotFound};
}

std::string RequireText(const Json& body, std::string_view name) {
    std::optional<std::string> text = body[name].Text();
    if (!text) {
        throw WebRefusal{.text = fmt::format("\"{}\" is missing", name)};
    }
    return std::move(*text);
}

void RequireKey(const Json& body, std::string_view name, const std::string& key) {
    if (body[name].Text() != key) {
        throw WebRefusal{HttpStatus::Unauthorized, fmt::format("\"{}\" is wrong", name)};
    }
}

std::string FormValue(const FormFields& form, std::string_view name) {
    const auto field = std::ranges::find(form, name, &FormFields::value_type::first);
    return field == form.end() ? "" : field->second;
}

void Routes::GetBelow(std::string folder, Handler handler) {
    folders.emplace(std::move(folder), std::move(handler));
}

void Routes::Post(std::string path, Handler handler) {
    posts.emplace(std::move(path), std::move(handler));
}

void Routes::PostJson(std::string path, std::function<Json(const Json& body)> handler) {
    Post(std::move(path), [handler = std::move(handler)](const WebRequest& request) {
        return WebReply::Of(handler(Json::Parse(request.body)));
    });
}

WebReply Routes::Answer(WebRequest request) const {
    if (const auto post = posts.find(request.path); request.method == "POST" && post != posts.end()) {
        return Run(post->second, request);
    }
    for (const auto& [folder, handler] : folders) {
        if (request.method == "GET" && request.path.starts_with(folder)) {
            request.path.erase(0, folder.size());
            return Run(handler, request);
        }
    }
    return {.status = HttpStatus::NotFound};
}

WebReply Routes::Run(const Handler& handler, const WebRequest& request) const try {
    Sql::Transaction transaction(sql);
    WebReply reply = handler(request);
    transaction.Commit();
    return reply;
} catch (const WebRefusal& refusal) {
    return WebReply::Of(Json::Object{{"error", refusal.text}}, refusal.status);
} catch (const std::exception& error) {
    fmt::print(stderr, "A web request failed: {}\n", error.what());
    return {.status = HttpStatus::ServerError};
}

}  // namespace qf::server
