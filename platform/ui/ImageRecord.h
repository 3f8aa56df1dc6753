#pragma once
// ImageRecord: the saved form of an image's fill and colour, as the automatic save keeps it.
//
// The record is a JSON object with, in this order, "fillCenter" (bool), "fillMethod" (int),
// "fillAmount" (number), "fillClockwise" (bool), "fillOrigin" (int) and "color" (four numbers
// r, g, b, a). Reading matches properties by name, skips any it does not know and leaves an image's
// value alone where its property is absent, so records written by older or newer builds still load.
// The "fillMethod" numbers are stored data: 0 horizontal, 1 vertical, 2 radial over 360 degrees.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

class Image;

class ImageRecord {
public:
    /// The record of `image`'s fill and colour, its properties in their fixed order.
    [[nodiscard]] static nlohmann::ordered_json Write(const Image& image);
    /// Applies `record` to `image`, all or nothing: nullopt when it was applied, else why it was not
    /// (not an object, a property of the wrong type, a fill method with no meaning), and `image` is
    /// left as it was.
    [[nodiscard]] static std::optional<std::string> Read(const nlohmann::json& record, Image& image);
};

} // namespace platform
