#pragma once
// Screen: the size of the window's drawable area in pixels. The window back end keeps it
// current on resize; headless runs keep the portrait default.

namespace platform {

class Screen {
public:
    static inline int width = 540;
    static inline int height = 960;
};

} // namespace platform
