#pragma once
// ConstantContainer: names shared by the scene's content.

#include <string_view>

#include "platform/core/Component.h"

class ConstantContainer : public platform::Component {
public:
    /// Names of the camera views.
    struct CameraNames {
        static constexpr std::string_view PLAY_CAM = "PlayCam";
        static constexpr std::string_view WIN_CAM = "WinCam";
    };
};
