/*
 * Runs a viewer in which a cat is built from chosen parts and played through its looks and
 * animations. CharacterViewer waits for the asset bundles, loads the config, creates a loader and
 * builder, and then hands the UI its option counts and callbacks. A choice in a dropdown comes
 * back through those callbacks as a Change call, which stores the value and applies it to the
 * present cat. Changing the model rebuilds the cat, and the stored values carry its look over. The
 * UI drives the camera itself, without going through CharacterViewer.
 */
#include "devtools/viewer/character_viewer.h"

#include <fmt/format.h>

#include "characters/character_builder.h"
#include "characters/character_texture_controller.h"
#include "core/state/services.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/render/camera.h"
#include "match/pitch/player_model.h"

namespace qf {

QF_COMPONENT(UICharacterViewerLook);
QF_COMPONENT(UICharacterViewer);
QF_COMPONENT(CharacterViewer);

namespace {

using Type = UICharacterViewer::Type;

// Names and lists are joined by index in Describe, and GetList uses the Type value as that same
// index. The order here must therefore follow Type, or a field would load into another list's
// slot.
constexpr int LISTS = 9;
// Idles numbered above this one are shown with the ball at the cat's feet, so the order of
// PlayerIdle matters to ChangeIdle.
constexpr int LAST_IDLE_WITHOUT_BALL = static_cast<int>(PlayerIdle::WAITING_6);
constexpr std::array<const char*, LISTS> LIST_NAMES{"model",   "skin",  "face",   "outfit", "number",
                                                    "emotion", "emoji", "action", "idle"};

template <class Enum>
std::vector<std::string> NamesOf(Enum last) {
    std::vector<std::string> names;
    // Counts from 0 up to and including the last value, so the enum must have no gaps. The row
    // index then equals the enum value, which is what lets the Change methods cast an index
    // straight back.
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        names.emplace_back(EnumName(static_cast<Enum>(value)));
    }
    return names;
}

std::vector<std::string> Numbers(int start, int max) {
    std::vector<std::string> numbers;
    // The end is exclusive: start -1 and max 3 give "-1", "0", "1", "2".
    for (int value = start; value < max; ++value) {
        numbers.push_back(std::to_string(value));
    }
    return numbers;
}

}  // namespace

void UICharacterViewerLook::Describe(Fields& fields) {
    fields("control", control);
    fields("speed", speed);
}

void UICharacterViewerLook::OnDrag(const PointerEvent& event) {
    if (control) {
        // Only sideways movement counts. The new turn is multiplied on the left, so it goes around
        // the parent's vertical axis whatever the present rotation. With speed 0.5, a drag of 10
        // to the right adds a turn of -5.
        control->SetLocalRotation(FromEuler({0, -speed * event.delta.x, 0}) * control->LocalRotation());
    }
}

void UICharacterViewer::Describe(Fields& fields) {
    for (int index = 0; index < LISTS; ++index) {
        fields(LIST_NAMES.at(index), lists.at(index));
    }
    fields("actionToggle", actionToggle);
    fields("idleToggle", idleToggle);
    fields("backgroundToggle", backgroundToggle);
    fields("shadowToggle", shadowToggle);
    fields("defaultBackgroundColor", defaultBackgroundColor);
    fields("characterBackgroundColor", characterBackgroundColor);
    fields("zoomSlider", zoomSlider);
    fields("yAxisSlider", yAxisSlider);
}

Handle<Dropdown> UICharacterViewer::GetList(Type type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative Type becomes a huge unsigned number, so this one comparison rejects both ends of
    // the range.
    if (index >= lists.size()) {
        Fail("list {} is not supported", index);
    }
    return lists.at(index);
}

UICharacterViewer::OnChange UICharacterViewer::GetCallback(Type type) const {
    switch (type) {
        case Type::Model:
            return callbacks.onModelChange;
        case Type::Skin:
            return callbacks.onSkinChange;
        case Type::Face:
            return callbacks.onFaceChange;
        case Type::Outfit:
            return callbacks.onOutfitChange;
        case Type::Number:
            return callbacks.onNumberChange;
        case Type::Emotion:
            return callbacks.onEmotionChange;
        case Type::Emoji:
            return callbacks.onEmojiChange;
        case Type::Action:
            return callbacks.onActionChange;
        case Type::Idle:
            return callbacks.onIdleChange;
    }
    // Reached only by a value outside the named cases.
    Fail("list {} is not supported", static_cast<int>(type));
}

void UICharacterViewer::Fill(Type type, const std::vector<std::string>& options, int select) {
    const Handle<Dropdown> list = GetList(type);
    // Lists are filled again when the model changes. Without this, each refill would add another
    // handler and one choice would be reported several times.
    list->onValueChanged.Remove(this);
    list->ClearOptions();
    std::vector<DropdownOption> added;
    for (const std::string& option : options) {
        added.push_back({.text = option});
    }
    list->AddOptions(added);
    // Passing through NONE makes the next call a real change of value, whatever index the list
    // stood at before.
    list->SetValueWithoutNotify(Dropdown::NONE);
    list->SetValueWithoutNotify(select);
    // Subscribed last, so that filling calls nothing.
    if (type == Type::Model) {
        // The model list reports the id written in the chosen row, not the row's index. With ids 3
        // and 8, choosing row 1 reports 8. An index outside the options is ignored, and the text
        // always parses because Setup made it from an int.
        list->onValueChanged.Add(this, [this, list](int index) {
            if (index >= 0 && index < std::ssize(list->Options())) {
                CallIfSet(callbacks.onModelChange, std::stoi(list->Options().at(index).text));
            }
        });
    } else {
        // The callback is looked up when the event fires, so it is the one held in callbacks at
        // that moment.
        list->onValueChanged.Add(this, [this, type](int index) { CallIfSet(GetCallback(type), index); });
    }
}

void UICharacterViewer::Setup(const std::vector<int>& modelList, int skinMax, int faceMax, int outfitMax,
                              int numberMax, int emotionMax, Callbacks given) {
    // Stored before the lists and toggles are wired, since their handlers read it.
    callbacks = std::move(given);
    std::vector<std::string> models;
    for (const int id : modelList) {
        models.push_back(std::to_string(id));
    }
    Fill(Type::Model, models, 0);
    UpdateList(Type::Skin, 0, skinMax, 0);
    UpdateList(Type::Face, 0, faceMax, 0);
    UpdateList(Type::Outfit, 0, outfitMax, 0);
    UpdateList(Type::Number, 0, numberMax, 0);
    // Starts at -1, so row 0 stands for emotion -1 and each row is one ahead of its emotion.
    // ChangeEmotion subtracts that one again.
    UpdateList(Type::Emotion, -1, emotionMax, 0);
    Fill(Type::Emoji, NamesOf(PlayerEmoji::LOVE), 0);
    Fill(Type::Action, NamesOf(PlayerAction::SAD), 0);
    Fill(Type::Idle, NamesOf(PlayerIdle::IDLE_BALL_4), 0);

    // A toggle that is off locks its list. Turning it on unlocks the list and reports the value
    // already selected, so that animation starts without a new choice.
    const auto govern = [this](const Handle<Toggle>& toggle, Type type) {
        GetList(type)->SetInteractable(toggle->IsOn());
        toggle->onValueChanged.Add(this, [this, type](bool on) {
            GetList(type)->SetInteractable(on);
            if (on) {
                CallIfSet(GetCallback(type), GetList(type)->Value());
            }
        });
    };
    govern(actionToggle, Type::Action);
    govern(idleToggle, Type::Idle);

    backgroundToggle->onValueChanged.Add(this, [this](bool on) {
        if (const Handle<Camera> camera = Camera::Main()) {
            camera->background = on ? characterBackgroundColor : defaultBackgroundColor;
        }
    });
    shadowToggle->onValueChanged.Add(this, [this](bool on) { CallIfSet(callbacks.shadowTrigger, on); });

    // The sliders take their starting positions from the camera, so without a main camera they
    // stay unconnected. Their handlers look the camera up again on each change instead of keeping
    // this handle.
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    // The slider runs against the field of view: 0 is the widest and 1 the closest. If the limits
    // were 60 and 20, a field of view of 40 would put it at (60 - 40) / 40 = 0.5. The handler
    // below is the exact inverse.
    zoomSlider->SetValueWithoutNotify((MAX_POV - camera->fieldOfView) / (MAX_POV - MIN_POV));
    zoomSlider->onValueChanged.Add(this, [](float value) {
        if (const Handle<Camera> main = Camera::Main()) {
            main->fieldOfView = MAX_POV - (MAX_POV - MIN_POV) * value;
        }
    });
    // The slider is the camera's height as a share of MIN_CAMERA_Y, so 0 puts the camera at height
    // 0 and 1 at MIN_CAMERA_Y.
    yAxisSlider->SetValueWithoutNotify(camera->GetNode().Position().y / MIN_CAMERA_Y);
    yAxisSlider->onValueChanged.Add(this, [](float value) {
        if (const Handle<Camera> main = Camera::Main()) {
            Vec3 at = main->GetNode().Position();
            at.y = MIN_CAMERA_Y * value;
            main->GetNode().SetPosition(at);
        }
    });
}

// Refilling reports nothing to the callbacks, so a caller that moves the selection must apply the
// new value itself, as ChangeModel does by rebuilding.
void UICharacterViewer::UpdateList(Type type, int start, int max, int select) {
    Fill(type, Numbers(start, max), select);
}

void UICharacterViewer::SetDropdownValue(Type type, int value) {
    GetList(type)->SetValue(value);
}

void UICharacterViewer::ReloadShadowToggle() {
    // A hidden shadow is not carried over to a rebuilt cat: the toggle goes back to on.
    shadowToggle->SetIsOn(true);
}

void CharacterViewer::Describe(Fields& fields) {
    fields("ui", ui);
    fields("rootCharacter", rootCharacter);
    fields("ball", ball);
}

void CharacterViewer::OnCreated() {
    StartRoutine(WaitForBundles());
}

Routine CharacterViewer::WaitForBundles() {
    // The bundles are the game's own; its start-up may still be getting them ready.
    const IAddressableBundle& bundles = Utility::CurrentResourceLoader().GetAddressableBundle();
    while (!bundles.IsReady()) {
        co_await NextFrame();
    }
    Initialize();
}

void CharacterViewer::Initialize() {
    Log::Info("Character Viewer Init");
    // The config comes first: the loader is made from it, the builder from the loader, and the
    // UI's option counts are read from it. That is why the rest waits inside the callback.
    config = std::make_unique<CharacterConfig>();
    player = rootCharacter->AddComponent<PlayerModel>();
    config->Initialize(Guard([this] {
        resourceLoader.emplace(*config, Utility::CurrentResourceLoader().GetAddressableBundle());
        characterBuilder = CharacterBuilder::New(*resourceLoader);
        // The builder's caches refer to the viewer's loader, so they end with the viewer.
        characterBuilder->GetNode().SetParent(GetNode());
        characterBuilder->Initialize(Guard([this] { ReloadModel(); }));
        // Setup selects row 0 of the model list, so the skin and face counts are those of that
        // first model. The list must not be empty, as at(0) throws.
        const int first = config->ModelList().at(0);
        // Setup's maximum is exclusive, so the extra one makes the number list run from 0 up to
        // NumbersCount itself.
        ui->Setup(config->ModelList(), config->GetSkinCount(first), config->GetFaceCount(first),
                  config->OutfitCount(), config->NumbersCount() + 1, config->EmotionalCount(),
                  {.onModelChange = [this](int id) { ChangeModel(id); },
                   .onSkinChange = [this](int index) { ChangeSkin(index); },
                   .onFaceChange = [this](int index) { ChangeFace(index); },
                   .onOutfitChange = [this](int index) { ChangeOutfit(index); },
                   .onNumberChange = [this](int index) { ChangeNumber(index); },
                   .onEmotionChange = [this](int index) { ChangeEmotion(index); },
                   .onEmojiChange = [this](int index) { ChangeEmoji(index); },
                   .onActionChange = [this](int index) { ChangeAction(index); },
                   .onIdleChange = [this](int index) { ChangeIdle(index); },
                   .shadowTrigger = [this](bool on) { TriggerShadow(on); }});
    }));
}

void CharacterViewer::ChangeModel(int id) {
    const int skins = config->GetSkinCount(id);
    const int faces = config->GetFaceCount(id);
    // Checked before anything is stored, so a model without skins or faces leaves the present
    // choice as it was. It also keeps the clamping below from producing -1.
    if (skins <= 0 || faces <= 0) {
        Fail("model {} not have face or skin", id);
    }
    model = id;
    // Skin and face counts differ between models, so the old choice is kept if it exists and
    // otherwise falls to the last one: skin 4 on a model with 3 skins becomes 2. Outfit and number
    // have counts that do not depend on the model and stay untouched.
    skin = std::min(skin, skins - 1);
    face = std::min(face, faces - 1);
    ui->UpdateList(Type::Skin, 0, skins, skin);
    ui->UpdateList(Type::Face, 0, faces, face);
    ReloadModel();
}

void CharacterViewer::ReloadModel() {
    // The ball waits at the root while the old cat, whose feet may hold it, goes.
    ball->SetActive(true);
    ball->SetParent(rootCharacter, Keep::World);
    ball->SetActive(false);
    building.Renew();
    characterBuilder->Create(
        {.ModelId = model, .FaceId = face, .SkinId = skin, .OutfitId = outfit, .Number = number}, building,
        Guard([this](const Handle<Node>& built) {
            PlaceCharacter(built);
            // ChangeEmotion expects a row, which is one ahead of the stored emotion. Emotion 2
            // goes in as row 3 and is stored as 2 again.
            ChangeEmotion(emotion + 1);
            const int shown = emoji;
            // ChangeEmoji ignores the emoji it already holds. Clearing it first makes the call
            // below show the same emoji on the new cat.
            emoji = -1;
            ChangeEmoji(shown);
            // Unlike emotion and emoji, action and idle are not carried over; both lists return to
            // their first row.
            ui->SetDropdownValue(Type::Action, 0);
            ui->SetDropdownValue(Type::Idle, 0);
            ui->ReloadShadowToggle();
        }));
}

void CharacterViewer::PlaceCharacter(const Handle<Node>& built) {
    // The old cat is removed only now that its successor exists, so it stays in view while the new
    // one is being built.
    if (character) {
        character->Destroy();
    }
    character = built;
    shadow = built->Find("Shadow");
    player->Setup({.Cat = built,
                   .EmojiHeight = config->GetEmojiHeight(model),
                   .OnLoadEmoji = [this](PlayerEmoji id, std::function<void(Ref<TemplateAsset>)> loaded) {
                       resourceLoader->LoadEmoji(static_cast<int>(id), this, std::move(loaded));
                   }});
    // The drag area turns the root, and the cat goes with it rather than back to the match's facing.
    player->SetEnabled(false);
    built->SetParent(rootCharacter);
    // Cleared after the change of parent, so the cat stands exactly at the root whatever transform
    // it was built with. Turning the root then spins it on the spot.
    built->SetLocalPosition({});
    built->SetLocalRotation({});
    player->GetCharacterEmoji()->SetupBillboardConfig(false, false, false);
    if (const auto selector = built->GetComponent<CharacterAnimatorSelector>()) {
        selector->SelectAnimator(CharacterAnimatorSelector::Type::NORMAL);
    }
}

void CharacterViewer::ChangeSkin(int index) {
    // Stored even while there is no cat, so the next build picks it up. Skin and face go to the
    // builder as a pair, which is why ChangeFace sends the same two values.
    skin = index;
    if (character) {
        characterBuilder->ChangeSkin(character, {.SkinId = skin, .FaceId = face});
    }
}

void CharacterViewer::ChangeFace(int index) {
    face = index;
    if (character) {
        characterBuilder->ChangeSkin(character, {.SkinId = skin, .FaceId = face});
    }
}

void CharacterViewer::ChangeOutfit(int index) {
    outfit = index;
    if (character) {
        // Outfit and number are likewise applied together, so changing one passes the present
        // value of the other.
        characterBuilder->ChangeOutfit(character, {.OutfitId = outfit, .Number = number});
    }
}

void CharacterViewer::ChangeNumber(int index) {
    number = index;
    if (character) {
        characterBuilder->ChangeOutfit(character, {.OutfitId = outfit, .Number = number});
    }
}

void CharacterViewer::ChangeEmotion(int index) {
    emotion = index - 1;
    if (character) {
        if (const auto looks = character->GetComponent<CharacterTextureController>()) {
            looks->SetEmo(emotion);
        }
    }
}

void CharacterViewer::ChangeEmoji(int index) {
    if (index == emoji) {
        return;
    }
    emoji = index;
    if (player && player->GetCharacterEmoji()) {
        player->GetCharacterEmoji()->ShowEmoji(static_cast<PlayerEmoji>(emoji), Vec3(0));
    }
}

void CharacterViewer::ChangeAction(int index) {
    playerAction = index;
    const auto action = static_cast<PlayerAction>(index);
    if (!character || !player->GetCharacterAnimation()) {
        return;
    }
    // ChangeIdle may have left the idle animator selected and the ball showing, so both are put
    // back before the action is triggered.
    if (const auto selector = character->GetComponent<CharacterAnimatorSelector>()) {
        selector->SelectAnimator(CharacterAnimatorSelector::Type::NORMAL);
    }
    ball->SetActive(false);
    const Handle<CharacterAnimation> animation = player->GetCharacterAnimation();
    using enum PlayerAction;
    // The flags are derived from the action alone. GK_STAND sets both isStand and isGoalKeeper,
    // SLEEP counts as a knock, and HAPPY and SAD are the two that are not a playing state.
    animation->TriggerAnimation({.isStand = action == STAND || action == GK_STAND,
                                 .hasBall = action == WALK_WITH_BALL,
                                 .isKnock = action == KNOCK || action == CONFUSE || action == SLEEP,
                                 .isGoalKeeper = action == GK_STAND,
                                 .isPlayingState = action != HAPPY && action != SAD,
                                 .xDir = 1.0F,
                                 .action = action,
                                 .onStateExit = [animation](const AnimatorStateInfo&) {
                                     // The state may end after the cat has been replaced, so the
                                     // captured handle is tested before use.
                                     if (animation) {
                                         animation->SetAnimatorSpeed(1);
                                     }
                                 }});
    // TACKLE and HURT play at half speed until the exit callback above restores the normal one.
    animation->SetAnimatorSpeed(action == TACKLE || action == HURT ? 0.5F : 1.0F);
}

void CharacterViewer::ChangeIdle(int index) {
    idle = index;
    if (!character || !player->GetCharacterAnimation()) {
        return;
    }
    if (const auto selector = character->GetComponent<CharacterAnimatorSelector>()) {
        selector->SelectAnimator(CharacterAnimatorSelector::Type::IDLE);
    }
    // The ball is switched on before it is attached to the feet, and switched off for idles up to
    // and including WAITING_6.
    const bool withBall = index > LAST_IDLE_WITHOUT_BALL;
    ball->SetActive(withBall);
    if (withBall) {
        player->SetBallToFeet(ball);
    }
    player->GetCharacterAnimation()->SetIdleAnimation(static_cast<PlayerIdle>(index));
    // An action cut short by this idle may have left the speed at one half.
    player->GetCharacterAnimation()->SetAnimatorSpeed(1);
}

void CharacterViewer::TriggerShadow(bool isOn) {
    // Empty until the first cat is placed, and also when a cat has no node named "Shadow".
    if (shadow) {
        shadow->SetActive(isOn);
    }
}

}  // namespace qf
