/// A stage at the design size, so that one unit is one pixel.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "tests/support/stage.h"

namespace qf {

class CanvasFixture : public testing::Test {
protected:
    Handle<Node> Show(std::string yaml) {
        const Handle<Node> root = stage.Build(std::move(yaml), stage.CanvasNode());
        stage.Step();
        return root;
    }

    Handle<Node> Named(std::string_view name) { return stage.CanvasNode()->FindDeep(name); }
    Vec2 CenterOf(std::string_view name) { return ScreenBounds(*Named(name)).Center(); }

    template <class T>
    Handle<T> The(std::string_view name) {
        return Named(name)->GetComponent<T>();
    }

    /// Left, bottom, width and height on the screen.
    std::array<int, 4> PlaceOf(std::string_view name) {
        const Rect rect = ScreenBounds(*Named(name));
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x),
                RoundToInt(rect.size.y)};
    }

    Stage stage{{.size = {1920, 1080}}};
    Lifetime owner;
};

}  // namespace qf
