/// The first scene: shows the logos, and then starts the game.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace qf {

class Image;

class UILogo : public Component {
public:
    static constexpr float FadeTime = 0.5F;
    static constexpr float Delay = 1.0F;

    void Describe(Fields& fields) override { fields("logo", logo); }

    void Setup(Action callback);
    void Cleanup() { OnShowEnd.Remove(this); }

private:
    void OnCreated() override;
    Routine Run();

    std::vector<Handle<Image>> logo;
    Event<> OnShowEnd;
};

class GameInitialize : public Component {
public:
    void Describe(Fields& fields) override { fields("templateSystemList", templateSystemList); }

    void InitializeGame();

private:
    /// Each is made once, and lasts for the run.
    std::vector<Template<>> templateSystemList;
};

class SceneLogo : public Component {
private:
    void OnCreated() override;
    void OnShowEnd();

    Handle<UILogo> logo;
};

}  // namespace qf
