/*
 * Handles the requests that edit an account outside of play: settings, seen tutorials, the active
 * home, logins bound to it and its deletion. AddProfile registers the handlers, and each works on
 * the account that its Call carries. The first four only write to the account and send no reply of
 * their own, while the Bind handlers reduce their requests to a provider, an id and a token for
 * the shared Bind.
 */
#include <algorithm>
#include <array>

#include "data/tables/enum_text.h"
#include "server/features/features.h"
#include "server/login/logins.h"

namespace qf::server {
namespace {

using wire::UserSetting;

/// By setting key.
constexpr std::array SETTINGS{&UserSetting::music_mute, &UserSetting::music_volume,
                              &UserSetting::sound_mute, &UserSetting::sound_volume,
                              &UserSetting::vibrate,    &UserSetting::lang,
                              &UserSetting::speed};

// The key is a position in SETTINGS, so the order of that array is part of the protocol: key 1
// writes music_volume and key 5 writes lang. Moving an entry would send values to the wrong
// setting.
void ChangeSetting(Call& call, const request::SettingV2& change) {
    call.account.setting.*AtSlot(SETTINGS, change.key) = change.value;
}

void ChangeAllSettings(Call& call, const request::Setting& change) {
    call.account.setting = change.setting;
}

// An id is kept only if the tutorial table has it and the list does not, so a repeated report
// changes nothing and the list cannot outgrow the table.
void NoteTutorialSeen(Call& call, const request::TutorialClientComplete& tutorial) {
    std::vector<std::string>& seen = call.account.seenTutorials;
    if (call.database.GetTutorialEntries().Contains(tutorial.id) &&
        std::ranges::count(seen, tutorial.id) == 0) {
        seen.push_back(tutorial.id);
    }
}

void ChooseHome(Call& call, const request::ActiveHome& choice) {
    // With two homes, slots 0 and 1 pass and 2 is refused, so activeHome is set here only to a
    // home that exists.
    Require(choice.home_active_slot < call.account.homes.size());
    call.account.activeHome = choice.home_active_slot;
}

void BindLine(Call& call, const request::BindLINE& bind) {
    Bind(call, {Provider::Line, bind.line_id, bind.access_token});
}

void BindApple(Call& call, const request::BindAppleID& bind) {
    Bind(call, {Provider::Apple, "", bind.token});
}

// The email serves as the id and is put in lower case, so that spellings differing only in case
// bind the same login.
void BindHarvoId(Call& call, const request::BindHarvoIDNew& bind) {
    Bind(call, {Provider::HarvoId, ToLowerAscii(bind.email), bind.access_token});
}

void BindGoogle(Call& call, const request::BindGoogle& bind) {
    Bind(call, {Provider::Google, bind.google_id, bind.access_token});
}

void DeleteAccount(Call& call, const request::DeleteAccount&) {
    EraseAccount(call);
    call.Send(reply::DeleteAccountComplete{});
}

}  // namespace

void AddProfile(Handlers& handlers) {
    handlers.Add(ChangeSetting);
    handlers.Add(ChangeAllSettings);
    handlers.Add(NoteTutorialSeen);
    handlers.Add(ChooseHome);
    handlers.Add(BindLine);
    handlers.Add(BindApple);
    handlers.Add(BindHarvoId);
    handlers.Add(BindGoogle);
    handlers.Add(DeleteAccount);
}

}  // namespace qf::server
