/*
 * Runs requests on a background thread and hands their replies to the main thread. Send wraps a
 * request in a Call, which the transport's thread takes from the waiting list into the running map
 * and, once curl has finished it, moves into a job for the Dispatcher. Only the waiting list needs
 * the lock, because the running map belongs to that thread until it has been joined.
 */
#include "engine/io/http.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/dispatcher.h"
#include "engine/base/pending_io.h"
#include "engine/base/run_state.h"
#include "engine/io/files.h"
#include "engine/io/http_transfer.h"

namespace qf {
namespace {

constexpr long CONNECTIONS_PER_HOST = 6;
constexpr int LONGEST_POLL_MS = 1000;

struct Call {
    Call(HttpRequest request, const std::string& trustedRoots, HttpCallback done)
        : transfer(std::move(request), trustedRoots), done(std::move(done)) {}

    HttpTransfer transfer;
    HttpCallback done;
    PendingIo pending;
};

/// Runs all requests on one thread, so that downloads do not advance a frame at a time.
class Transport {
public:
    Transport() {
        curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
        // Started after the other members exist and the option is set, since Serve uses them at
        // once.
        thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    ~Transport() {
        // The wakeup ends a poll in progress, so the join does not wait for its time-out. Only
        // then may this thread touch the running map, whose handles must leave the multi handle
        // before they are cleaned up. Calls still unfinished are destroyed without running their
        // callbacks.
        thread.request_stop();
        curl_multi_wakeup(multi.get());
        thread.join();
        for (const auto& [easy, call] : running) {
            curl_multi_remove_handle(multi.get(), easy);
        }
    }

    void Add(std::unique_ptr<Call> call) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(call));
        // Unlike most multi functions, this one may be called from another thread. It ends the
        // poll, so that the request need not wait up to a second to start.
        curl_multi_wakeup(multi.get());
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartWaiting();
            int unfinished = 0;
            curl_multi_perform(multi.get(), &unfinished);
            DeliverFinished();
            // Returns on socket activity, on a wakeup or after a second. A wakeup sent before the
            // poll begins still ends it, so a call added since StartWaiting is not held up.
            curl_multi_poll(multi.get(), nullptr, 0, LONGEST_POLL_MS, nullptr);
        }
    }

    void StartWaiting() {
        const std::scoped_lock lock(mutex);
        for (auto& call : waiting) {
            CURL* easy = call->transfer.Easy();
            curl_multi_add_handle(multi.get(), easy);
            // Keyed by the easy handle, which is how curl names a finished transfer.
            running.emplace(easy, std::move(call));
        }
        waiting.clear();
    }

    void DeliverFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            // Shared ownership keeps the closure below copyable, which a unique_ptr would not.
            std::shared_ptr<Call> call = std::move(running.extract(message->easy_handle).mapped());
            // The result is read before the handle is removed, because removal invalidates the
            // message.
            HttpResponse response = call->transfer.Finish(message->data.result);
            curl_multi_remove_handle(multi.get(), call->transfer.Easy());
            // The whole call moves, so that what its callback captured is destroyed on the main thread.
            Dispatcher::Post(
                [call = std::move(call), response = std::move(response)] { call->done(response); });
        }
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::vector<std::unique_ptr<Call>> waiting;
    std::map<CURL*, std::unique_ptr<Call>> running;
    std::jthread thread;
};

struct TrustedRoots {
    std::string pem;
};

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return {std::move(url), "application/x-www-form-urlencoded", UrlText::EncodeForm(fields)};
}

HttpRequest HttpRequest::PostJson(std::string url, const Json::Object& members) {
    return {std::move(url), "application/json", Json(members).Dump()};
}

namespace Http {

void Send(HttpRequest request, Owner owner, HttpCallback done) {
    // The roots are read when the request is sent, so a later TrustExtraRoot does not affect it.
    auto call = std::make_unique<Call>(std::move(request), RunState<TrustedRoots>().pem,
                                       Guarded(std::move(owner), std::move(done)));
    RunState<Transport>().Add(std::move(call));
}

void Send(HttpRequest request) {
    Send(std::move(request), Owner(), {});
}

void TrustExtraRoot(const std::filesystem::path& pemFile) {
    const std::string extra = ReadTrustRoot(pemFile);
    // A custom set replaces curl's own roots, so the system's are put in front of the extra ones.
    // The line break keeps the last line of one from running into the first of the other.
    RunState<TrustedRoots>().pem = extra.empty() ? "" : HttpTransfer::SystemRoots() + '\n' + extra;
}

std::string ReadTrustRoot(const std::filesystem::path& pemFile) {
    if (pemFile.empty()) {
        return "";
    }
    auto extra = Files::Read(pemFile);
    if (!extra) {
        Fail("The trust root {} cannot be read.", pemFile.string());
    }
    return std::move(*extra);
}

}  // namespace Http
}  // namespace qf
