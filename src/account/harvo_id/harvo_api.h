/// The HTTP client of the Harvo ID account service: registration, logins and password resets by e-mail.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/io/http.h"

namespace qf::Vusk::Auth::Harvo {

/// Every operation is one form post; its callback runs once, unless its owner is gone by then.
class API {
public:
    static constexpr const char* StatusOK = "ok";
    static constexpr const char* StatusEmailRequired = "email required";
    static constexpr const char* StatusShortPassword = "short password";
    static constexpr const char* StatusSimplePassword = "simple password";
    static constexpr const char* StatusRequestIdRequired = "id required";
    static constexpr const char* StatusOtpRequired = "otp required";
    static constexpr const char* StatusAppIdRequired = "app_id required";
    static constexpr const char* StatusPasswordRequired = "password required";
    static constexpr const char* StatusEmailExists = "email exists";
    static constexpr const char* StatusEmailNotExists = "email not exists";
    static constexpr const char* StatusIncorrectPassword = "incorrect password";
    static constexpr const char* StatusOtpExpired = "otp expired";
    static constexpr const char* StatusIncorrectOtp = "incorrect otp";
    /// No HTTP reply came.
    static constexpr const char* StatusNetworkError = "network error";
    /// A reply that is not the service's envelope, or a success that lacks what the operation reads.
    static constexpr const char* StatusInvalidReply = "invalid reply";

    struct Result {
        /// Success or an HTTP error status: the service itself answered.
        bool IsAnswered() const {
            return result == HttpResult::Success || result == HttpResult::ProtocolError;
        }

        HttpResult result = HttpResult::ConnectionError;
        int64_t responseCode = 0;
        std::string status;
    };

    struct OtpRequestResult : Result {
        std::string requestId;
    };

    struct LoginTokenResult : Result {
        std::string accessToken;
        /// Seconds.
        int64_t expiresIn = 0;
    };

    struct NullResult : Result {};

    template <class T>
    using Callback = std::function<void(const T&)>;

    /// At the deployment's address.
    explicit API(std::string app_id);
    API(std::string url, std::string app_id);

    void Register(Owner owner, const std::string& email, Callback<OtpRequestResult> callback) const;
    void RegisterConfirm(Owner owner, const std::string& request_id, const std::string& otp,
                         const std::string& password, Callback<NullResult> callback) const;
    void LoginWithPassword(Owner owner, const std::string& email, const std::string& password,
                           Callback<LoginTokenResult> callback) const;
    void LoginWithOtp(Owner owner, const std::string& email, Callback<OtpRequestResult> callback) const;
    void LoginWithOtpConfirm(Owner owner, const std::string& request_id, const std::string& otp,
                             Callback<LoginTokenResult> callback) const;
    void ResetPasswordWithOtp(Owner owner, const std::string& email,
                              Callback<OtpRequestResult> callback) const;
    void ResetPasswordWithOtpConfirm(Owner owner, const std::string& request_id, const std::string& otp,
                                     const std::string& password, Callback<NullResult> callback) const;

    std::string GetURL(const std::string& path) const { return url + path; }

private:
    template <class T>
    void Post(Owner owner, const std::string& path, const FormFields& fields, Callback<T> callback) const;

    const std::string url;
    const std::string app_id;
};

}  // namespace qf::Vusk::Auth::Harvo
