// Shader programs: what a driver says about a broken shader reaches the log in one line.

#include <string>

#include "GlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

using namespace platform;

namespace {

// Gives each test a window, and with it the GL context that shaders are compiled in.
class GlProgramBuild : public gltest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it is checked again
        // here. Open's result is dropped, which is why the tests assert `window` first.
        if (!IsSkipped()) Open();
    }
};

// Neither source has a #version line. The raw string begins with a line break, so its first line
// is empty.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
out vec2 vUV;
void main() { vUV = aPosition.xy; gl_Position = vec4(aPosition, 1.0); }
)";
constexpr const char* kFragment = R"(
in vec2 vUV;
out vec4 fragColor;
void main() { fragColor = vec4(vUV, 0.0, 1.0); }
)";

TEST_F(GlProgramBuild, AWorkingPairLinksQuietly) {
    ASSERT_TRUE(window);
    EXPECT_NE(GlProgram::Build({.name = "fine", .vertex = kVertex, .fragment = kFragment}), nullptr);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(GlProgramBuild, AFailureIsOneErrorLineWithTheDriversLog) {
    ASSERT_TRUE(window);
    const struct {
        const char* vertex;
        const char* fragment;
        // How the log line must begin; a link failure names no stage.
        const char* says;
    } cases[] = {
        {"void main() { gl_Position = vec4(undeclared, 1.0); }", kFragment,
         "shader 'broken' (vertex, GLSL 3.30) did not compile: "},
        {kVertex, "out vec4 fragColor;\nvoid main() { fragColor = vec3(1.0); }",
         "shader 'broken' (fragment, GLSL 3.30) did not compile: "},
        // Each stage compiles; together they disagree about a uniform's type.
        {"uniform float uShared;\nvoid main() { gl_Position = vec4(uShared); }",
         "uniform vec2 uShared;\nout vec4 fragColor;\nvoid main() { fragColor = vec4(uShared, 0.0, 1.0); }",
         "shader 'broken' did not link: "},
    };
    for (const auto& c : cases) {
        // Each case counts its own errors, so lines from the case before must go.
        Log::Clear();
        EXPECT_EQ(GlProgram::Build({.name = "broken", .vertex = c.vertex, .fragment = c.fragment}), nullptr)
            << c.says;
        // Fatal, because front() below needs a line to be there.
        ASSERT_EQ(Log::Count(LogLevel::Error), 1) << c.says;
        const std::string& line = Log::Lines().front().text;
        // With start position 0, rfind can match only at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(line.rfind(c.says, 0), 0u) << line;
        EXPECT_GT(line.size(), std::string(c.says).size() + 10) << "the driver's log follows: " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(GlProgramBuild, LineNumbersInTheLogAreThoseOfTheSource) {
    ASSERT_TRUE(window);
    // The error sits on line 3 of the source as written, whatever header goes in front.
    EXPECT_EQ(
        GlProgram::Build({.name = "numbered",
                          .vertex = kVertex,
                          .fragment = "out vec4 fragColor;\nvoid main() {\n  fragColor = nothing;\n}\n"}),
        nullptr);
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_NE(Log::Lines().front().text.find("0:3("), std::string::npos) << Log::Lines().front().text;
}

TEST_F(GlProgramBuild, TheBackEndsShadersCompileAsGlslEs300) {
    Log::Clear();
    // The fixture's desktop window goes first, so the shaders are built in the ES context opened
    // next.
    window.reset();
    ASSERT_TRUE(Open({.hidden = true, .gles = true}));
    ASSERT_TRUE(window->isGles());
    EXPECT_NE(GlShaders::Build(GlslDialect::Es300), nullptr);
    // The message is evaluated only on failure, when front() has a line to return.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
}

} // namespace
