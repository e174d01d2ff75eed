/// The character viewer: a developer scene that builds one cat from chosen looks, and poses it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "characters/config/character_config.h"
#include "core/loading/resource_loader.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/template.h"

namespace qf {

class CharacterBuilder;
class Dropdown;
class PlayerModel;
class Slider;
class Toggle;

/// Turns what it is given about the vertical axis as the pointer drags sideways.
class UICharacterViewerLook : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Handle<Node> control;
    float speed = 1;
};

/// The viewer's control panel.
class UICharacterViewer : public Component {
public:
    enum class Type { Model, Skin, Face, Outfit, Number, Emotion, Emoji, Action, Idle };

    static constexpr float MIN_CAMERA_Y = 2.5F;
    static constexpr float MAX_CAMERA_Y = 0.0F;
    static constexpr float MIN_POV = 30;
    static constexpr float MAX_POV = 60;

    using OnChange = std::function<void(int)>;

    struct Callbacks {
        OnChange onModelChange;
        OnChange onSkinChange;
        OnChange onFaceChange;
        OnChange onOutfitChange;
        OnChange onNumberChange;
        OnChange onEmotionChange;
        OnChange onEmojiChange;
        OnChange onActionChange;
        OnChange onIdleChange;
        std::function<void(bool)> shadowTrigger;
    };

    void Describe(Fields& fields) override;

    void Setup(const std::vector<int>& modelList, int skinMax, int faceMax, int outfitMax, int numberMax,
               int emotionMax, Callbacks callbacks);
    /// The numbers from `start` to `max` - 1, with index `select` chosen.
    void UpdateList(Type type, int start, int max, int select);
    void SetDropdownValue(Type type, int value);
    void ReloadShadowToggle();

    Handle<Dropdown> GetList(Type type) const;
    OnChange GetCallback(Type type) const;

private:
    void Fill(Type type, const std::vector<std::string>& options, int select);

    std::array<Handle<Dropdown>, 9> lists;
    Handle<Toggle> actionToggle;
    Handle<Toggle> idleToggle;
    Handle<Toggle> backgroundToggle;
    Handle<Toggle> shadowToggle;
    Color defaultBackgroundColor;
    Color characterBackgroundColor;
    Handle<Slider> zoomSlider;
    Handle<Slider> yAxisSlider;
    Callbacks callbacks;
};

class CharacterViewer : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeModel(int id);
    void ChangeSkin(int index);
    void ChangeFace(int index);
    void ChangeOutfit(int index);
    void ChangeNumber(int index);
    void ChangeEmotion(int index);
    void ChangeEmoji(int index);
    void ChangeAction(int index);
    void ChangeIdle(int index);
    void TriggerShadow(bool isOn);

    /// The cat on show; empty until the first one is built.
    const Handle<Node>& Character() const { return character; }

private:
    void OnCreated() override;
    Routine WaitForBundles();
    void Initialize();
    void ReloadModel();
    void PlaceCharacter(const Handle<Node>& built);

    Handle<UICharacterViewer> ui;
    Handle<Node> rootCharacter;
    Handle<Node> ball;

    std::unique_ptr<CharacterConfig> config;
    std::optional<ResourceLoader> resourceLoader;
    Handle<CharacterBuilder> characterBuilder;
    Handle<PlayerModel> player;
    Handle<Node> character;
    Handle<Node> shadow;
    int model = 0;
    int skin = 0;
    int face = 0;
    int outfit = 0;
    int number = 0;
    int emotion = -1;
    int emoji = 0;
    int playerAction = 0;
    int idle = 0;
    /// Owns the build under way, so that only the newest model shows.
    Lifetime building;
};

}  // namespace qf
