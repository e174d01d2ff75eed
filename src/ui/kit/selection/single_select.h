/// Makes a list of toggles a radio group that reports the index of the chosen one.
#pragma once

#include <vector>

#include "engine/canvas/toggle.h"

namespace qf {

class SingleSelect : public Component {
public:
    static constexpr int NONE = -1;

    void Describe(Fields& fields) override;

    /// Refuses a toggle that is missing or not interactable. Before the group is created, it waits for that.
    bool SetSelect(int index);
    /// Selects nothing and forgets the toggles, which still report their clicks.
    void ClearSelect();
    void SetInteractable(bool isInteractable);
    int Selected() const { return selectTab; }

    Event<int> onSelectChange;

protected:
    void OnCreated() override;
    void Start() override;

private:
    bool IsAvailable(int index) const;
    int FirstAvailable() const;
    void SwitchQuietly(Toggle& toggle, bool isOn);
    void OnToggled(Toggle& toggle, int index, bool isOn);

    std::vector<Handle<Toggle>> togglesList;
    /// Negative: the first one that is available.
    int startSelect = NONE;
    bool useStartSelect = true;

    int selectTab = NONE;
    bool isInited = false;
    bool ignoreEvent = false;
    bool disableStart = false;
    std::vector<int> waiting;
};

}  // namespace qf
