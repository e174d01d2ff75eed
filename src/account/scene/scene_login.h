/// Drives the title scene, which collects a player's credentials and hands them on without awaiting the
/// outcome.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loading/scene_loader.h"
#include "engine/scene/component.h"

namespace qf {

class Database;
class DialogBuilder;
class ResourceLoader;
class SceneFadeUp;
class UIFactory;
class UserData;

// Carries what the scene needs across the scene change; LoadScene creates it and the scene then
// shares its ownership.
class SceneLoginState : public ISceneState {
public:
    using ProviderLogin = std::function<void(const std::string& id, const std::string& token, uint32_t mute,
                                             uint32_t language)>;

    /// The services must outlive the scene.
    struct StateParam {
        // The scene dereferences the pointers it uses without a null check, so the nullptr
        // defaults have to be replaced.
        ResourceLoader* resourceLoader = nullptr;
        const Database* database = nullptr;
        UserData* userData = nullptr;
        DialogBuilder* dialogBuilder = nullptr;
        UIFactory* uiFactory = nullptr;

        // May be left empty, since the scene calls it through CallIfSet.
        Action DoLoginNewUser{};
        std::function<void(const std::string& token, uint32_t mute, uint32_t language)> DoLoginApple{};
        // What id and token hold depends on the provider: Line gives its user id and access token,
        // HarvoID the e-mail address and access token, Google the user id and ID token.
        ProviderLogin DoLoginLine{};
        ProviderLogin DoLoginHarvoID{};
        std::function<void(uint32_t userId, const std::string& password, uint32_t mute, uint32_t language)>
            DoLoginGuest{};
        ProviderLogin DoLoginGoogle{};
        Action DoLoginWithCurrentUser{};
    };

    explicit SceneLoginState(StateParam param) : param(std::move(param)) {}

    // Const, so pointers and callbacks stay as LoadScene received them; the services pointed to
    // can still change.
    const StateParam param;
};

class SceneLogin : public Component, public ISceneStateReceiver<SceneLoginState> {
public:
    static constexpr const char* UILoginSelectionPath = "LoginSelection";
    static constexpr const char* UIOtherWayLoginPath = "OtherWayLogin";
    static constexpr const char* UILoginGuestPath = "LoginGuest";
    static constexpr const char* UILoginOverlay = "LoginOverlay";
    // Its presence in the preferences means the language has been offered, so deleting the
    // preferences brings the offer back.
    static constexpr const char* HasShownSelectLanguage = "has_shown_select_language";

    static void LoadScene(SceneLoginState::StateParam param);

    void OnRecvState(std::shared_ptr<SceneLoginState> received) override;

protected:
    void OnCreated() override;

private:
    void CreateLoginOverlay();
    void CreateLoginSelection();
    void CreateOtherWayLogin();
    void CreateLoginGuest();
    // Defined in the .cpp file, so only code there can instantiate it.
    template <class Window>
    void OpenWindow(const char* path, std::function<void(Window&)> setUp);
    void RaiseOverlay() const;
    /// The first start offers the language, standing in for `covered` when given.
    void OfferLanguageOnce(const Handle<Node>& covered) const;

    void LoginWithLine();
    void LoginWithHarvoID();
    void LoginWithGoogle();

    Action Notice(std::string contentKey) const;
    void LoginErrorDialog(const std::string& error) const;
    // 1 when muted, 0 when not.
    uint32_t MuteOption() const;
    uint32_t LanguageOption() const;

    // Null until OnRecvState; the window and login functions rely on it without a check.
    std::shared_ptr<SceneLoginState> state;
    Handle<SceneFadeUp> sceneFadeUp;
    // Empty until the overlay has loaded.
    Handle<Node> overlay;
};

}  // namespace qf
