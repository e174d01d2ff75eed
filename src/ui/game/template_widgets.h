/// One-job components that templates carry, and that need the game's services.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf {

/// Shows the picture whose name is the text of a key.
class LocalizedImage : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocalizedName(std::string name);
    void LoadImage();

protected:
    void OnCreated() override;

private:
    std::string localizedName;
    bool loadOnAwake = false;
};

/// Hides its node until a stage is cleared, or always on the release servers.
class LockObjByCondition : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    int stage = 0;
    bool lockInRelease = false;
};

/// Makes the button beside it explain the radar chart.
class RoleDetailButton : public Component {
protected:
    void Start() override;
};

namespace Utility {

void CreateCatChartInfoDialog();

}  // namespace Utility

}  // namespace qf
