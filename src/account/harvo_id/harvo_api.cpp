/*
 * Sends the account service's operations as form posts and turns each reply into a typed result.
 * The public methods only choose a path and fields; Post sends them, PrepareResult settles the
 * status from the transport and the envelope, and the Fill overload for the result type reads the
 * data. The operations with a one-time password come in pairs: the first yields a request id,
 * which the caller hands to the second.
 */
#include "account/harvo_id/harvo_api.h"

#include "engine/base/event.h"
#include "platform/deployment/deployment.h"

namespace qf::Vusk::Auth::Harvo {
namespace {

/// The envelope, or null when the reply brought none.
Json PrepareResult(API::Result& result, const HttpResponse& response) {
    // Copied before any test, so the caller can see the transport's outcome and the HTTP code even
    // when the status reports a failure.
    result.result = response.result;
    result.responseCode = response.status;
    if (!result.IsAnswered()) {
        result.status = API::StatusNetworkError;
        return {};
    }
    Json envelope = Json::Parse(response.body);
    // Checked before the HTTP code, so even a 200 whose body is not a JSON object is an invalid
    // reply.
    if (!envelope.IsObject()) {
        result.status = API::StatusInvalidReply;
        return {};
    }
    // Only 200 is a success. For another code the service's message becomes the status: a 400 with
    // {"message": "otp expired"} gives a status equal to StatusOtpExpired, and one without a text
    // gives StatusInvalidReply.
    if (result.responseCode == 200) {
        result.status = API::StatusOK;
    } else {
        result.status = envelope["message"].Text().value_or(API::StatusInvalidReply);
    }
    return envelope;
}

/// A success that lacks a value which the caller reads is no success.
void Require(API::Result& result, bool isPresent) {
    // Touches nothing but an "ok", so the service's own error message is not overwritten when the
    // data is missing.
    if (result.status == API::StatusOK && !isPresent) {
        result.status = API::StatusInvalidReply;
    }
}

void Fill(API::OtpRequestResult& result, const Json& data) {
    result.requestId = data["id"].Text().value_or("");
    Require(result, !result.requestId.empty());
}

void Fill(API::LoginTokenResult& result, const Json& data) {
    result.accessToken = data["access_token"].Text().value_or("");
    const std::optional<int64_t> expiresIn = data["expires_in"].Integer();
    result.expiresIn = expiresIn.value_or(0);
    // The presence of `expires_in` is tested and not its value: a 0 that was sent passes, while a
    // missing one also reads as 0 but makes the reply invalid.
    Require(result, !result.accessToken.empty() && expiresIn.has_value());
}

// Nothing is read, so any JSON object with a 200 is a success.
void Fill(API::NullResult&, const Json&) {}

}  // namespace

API::API(std::string app_id) : API(Deployment::Current().addresses.harvoId, std::move(app_id)) {}

// GetURL joins the address and the path as they are. The paths begin with "/", so the address
// should not end with one.
API::API(std::string url, std::string app_id) : url(std::move(url)), app_id(std::move(app_id)) {}

template <class T>
void API::Post(Owner owner, const std::string& path, const FormFields& fields, Callback<T> callback) const {
    Http::Send(HttpRequest::PostForm(GetURL(path), fields), std::move(owner),
               [callback = std::move(callback)](const HttpResponse& response) {
                   T result;
                   const Json envelope = PrepareResult(result, response);
                   // Null means that PrepareResult has already set a failure. The callback below
                   // runs in that case too, with the result's values left empty.
                   if (!envelope.IsNull()) {
                       Fill(result, envelope["data"]);
                   }
                   CallIfSet(callback, result);
               });
}

void API::Register(Owner owner, const std::string& email, Callback<OtpRequestResult> callback) const {
    Post(std::move(owner), "/register/email/otp-request", {{"email", email}}, std::move(callback));
}

// `request_id` is the `requestId` that Register's callback received.
void API::RegisterConfirm(Owner owner, const std::string& request_id, const std::string& otp,
                          const std::string& password, Callback<NullResult> callback) const {
    Post(std::move(owner), "/register/email/otp-confirm",
         {{"id", request_id}, {"otp", otp}, {"password", password}}, std::move(callback));
}

void API::LoginWithPassword(Owner owner, const std::string& email, const std::string& password,
                            Callback<LoginTokenResult> callback) const {
    Post(std::move(owner), "/login/email/password",
         {{"app_id", app_id}, {"email", email}, {"password", password}}, std::move(callback));
}

void API::LoginWithOtp(Owner owner, const std::string& email, Callback<OtpRequestResult> callback) const {
    Post(std::move(owner), "/login/email/otp-request", {{"app_id", app_id}, {"email", email}},
         std::move(callback));
}

// Sends no `app_id`; that went out with LoginWithOtp, whose request id is given here.
void API::LoginWithOtpConfirm(Owner owner, const std::string& request_id, const std::string& otp,
                              Callback<LoginTokenResult> callback) const {
    Post(std::move(owner), "/login/email/otp-confirm", {{"id", request_id}, {"otp", otp}},
         std::move(callback));
}

void API::ResetPasswordWithOtp(Owner owner, const std::string& email,
                               Callback<OtpRequestResult> callback) const {
    Post(std::move(owner), "/reset-password/email/otp-request", {{"email", email}}, std::move(callback));
}

// Takes the id from ResetPasswordWithOtp. Like RegisterConfirm it returns no token, so a login has
// to follow separately.
void API::ResetPasswordWithOtpConfirm(Owner owner, const std::string& request_id, const std::string& otp,
                                      const std::string& password, Callback<NullResult> callback) const {
    Post(std::move(owner), "/reset-password/email/otp-confirm",
         {{"id", request_id}, {"otp", otp}, {"password", password}}, std::move(callback));
}

}  // namespace qf::Vusk::Auth::Harvo
