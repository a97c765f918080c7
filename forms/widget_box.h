// A widget's box and a form's size, in pixels from the window's top left
// corner: what a window is built from and what its tests click. Plain data,
// without the toolkit.
#pragma once

namespace velmor {

struct WidgetBox {
    int x, y, w, h;
};

struct FormSize {
    int w, h;
};

}  // namespace velmor
