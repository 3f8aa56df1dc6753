#pragma once
// MainLoop: who calls the frame step. Natively, under Node and in tests it is a plain loop of
// ours; in a browser page it is the page's animation frames, which pace the frames themselves
// (a loop of ours would never give the page back to the browser).

#include <functional>

namespace platform {

class MainLoop {
public:
    /// Calls `step` once a frame until it returns false, then `done` once. In a browser page it
    /// returns at once and the frames come from the page; everywhere else it returns after `done`.
    static void Run(std::function<bool()> step, std::function<void()> done);
    /// True when the frames come from a browser page.
    [[nodiscard]] static bool DrivenByPage();
};

} // namespace platform
