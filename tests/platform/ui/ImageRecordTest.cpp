// The saved form of an image: six properties in a fixed order, read back by name and exactly.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/ui/Image.h"
#include "platform/ui/ImageRecord.h"

using namespace platform;
using nlohmann::json;

TEST(ImageRecord, HoldsTheSixPropertiesInTheirOrder) {
    Image image(ImageDef{.color = {1, 0.5f, 0.25f, 0.8f},
                         .fillAmount = 0.15f,
                         .fillMethod = FillMethod::Vertical,
                         .fillOrigin = 1,
                         .fillClockwise = false,
                         .fillCenter = true});
    // The whole string is compared, so key order, the method as a number and the spelling of
    // floats are all fixed: 0.15 stays short and is not widened to the digits of a double, and a
    // whole colour channel is written as 1.0.
    EXPECT_EQ(ImageRecord::Write(image).dump(),
              R"({"fillCenter":true,"fillMethod":1,"fillAmount":0.15,"fillClockwise":false,"fillOrigin":1,)"
              R"("color":[1.0,0.5,0.25,0.8]})");
}

TEST(ImageRecord, FloatsReadBackBitForBit) {
    // Fractions without an exact binary form, a sum carrying its own rounding, the smallest
    // positive float and a value that is usually written with an exponent. All lie between 0 and
    // 1, so clamping the fill amount leaves them as they are.
    const float values[] = {0.1f, 1.0f / 3.0f, 0.7f + 0.15f, std::numeric_limits<float>::denorm_min(), 1e-7f};
    for (const float value : values) {
        Image image;
        image.SetFillAmount(value);
        image.SetColor({value, value, value, value});
        // Starts from 0, which is none of the values, so a fill amount that was never read cannot
        // pass.
        Image read(ImageDef{.fillAmount = 0});
        // Goes through text and back, because that is where digits could be lost. An empty result
        // from Read means success.
        ASSERT_EQ(ImageRecord::Read(json::parse(ImageRecord::Write(image).dump()), read), std::nullopt);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.fillAmount()), std::bit_cast<std::uint32_t>(value))
            << value;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.color().a), std::bit_cast<std::uint32_t>(value)) << value;
    }
}

TEST(ImageRecord, ReadsByNameSkipsOtherPropertiesAndKeepsWhatIsAbsent) {
    // Method and origin are set explicitly because the record leaves them out; the last checks
    // need them to survive the read.
    Image image(
        ImageDef{.color = {0.2f, 0.2f, 0.2f, 1}, .fillMethod = FillMethod::Radial360, .fillOrigin = 3});
    const json record = json::parse(
        R"({"version":3,"color":[1,0,0,0.5],"m_Material":{"id":12},"fillAmount":1,"fillClockwise":false})");
    EXPECT_EQ(ImageRecord::Read(record, image), std::nullopt);
    EXPECT_EQ(image.color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.fillAmount(), 1.0f); // a whole number is a float too
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_EQ(image.fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin(), 3);
    EXPECT_TRUE(image.fillCenter());
}

TEST(ImageRecord, WrongTypedPropertyChangesNothing) {
    // Most records pair a valid fill amount of 0.9 with one bad property, so a reader that stored
    // values as it went could leave 0.9 behind. 4294967296 is 2 to the power 32, which would wrap
    // to a valid 0 in a 32-bit integer. A null is a wrong type and not an absent property, and the
    // last record is not an object at all.
    for (const char* text :
         {R"({"fillAmount":0.9,"fillCenter":"true"})", R"({"fillAmount":0.9,"fillOrigin":true})",
          R"({"fillAmount":0.9,"fillOrigin":4294967296})", R"({"fillAmount":0.9,"fillMethod":-1})",
          R"({"fillAmount":0.9,"color":[1,1,1,"1"]})", R"({"fillAmount":null})", "0.9"}) {
        Image image(ImageDef{.fillAmount = 0.3f});
        // A returned value tells why the record was refused, and the image must then be exactly as
        // it was built.
        const auto why = ImageRecord::Read(json::parse(text), image);
        EXPECT_TRUE(why.has_value()) << text;
        EXPECT_EQ(image.fillAmount(), 0.3f) << text;
        EXPECT_TRUE(image.fillCenter()) << text;
        EXPECT_EQ(image.fillOrigin(), 0) << text;
    }
}
