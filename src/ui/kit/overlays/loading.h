/// What covers the screen while the game waits.
#pragma once

#include "engine/scene/component.h"

namespace qf {

/// Blocks input at once, and shows its spinner only when the wait is long enough to notice.
class UILoading : public Component {
public:
    static constexpr float DelayShow = 0.1F;

    static Handle<UILoading> Show();

    void Describe(Fields& fields) override;
    void StartLoading();
    void Close();

private:
    Routine ShowSpinnerSoon();

    Handle<Node> loadingObj;
};

/// Blocks input while a request is under way.
class UIBlockingScreen : public Component {
public:
    static void Show();
    /// Removes all that `Show` has opened.
    static void Close();

    /// A blocker that only its own `Remove` takes away.
    static Handle<UIBlockingScreen> Create();
    void Remove() { DestroyNode(); }
};

/// Fades in the image beside it.
class UIBlocking : public Component {
public:
    static constexpr float crossFadeTime = 0.2F;

protected:
    void OnCreated() override;
};

}  // namespace qf
