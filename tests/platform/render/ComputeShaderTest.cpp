/*
 * Runs compute kernels written as C++ lambdas and reads their results back through graphics
 * buffers. The steps are to register a shader, find the kernel, bind buffers, textures and floats
 * by name, dispatch a number of groups and call GetData. One test counts thread visits, and
 * another measures the painted share of a mask and compares it with the mean the mask keeps
 * itself. The remaining tests cover wrong names, missing bindings and released buffers, which are
 * answered with a failed result or a single log line rather than an exception.
 */
#include "RenderFixture.h"

#include <random>

#include "platform/render/Brush.h"
#include "platform/render/ComputeShader.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsBuffer.h"
#include "platform/render/KernelArgs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderTexture.h"

using namespace platform;

namespace {

// Stores, for each pixel of "Input", its red value in slot y × resolution + x of "diffSum":
// the measurement the lawn's mowed share is taken with.
std::shared_ptr<ComputeShader> RegisterMeasureShader() {
    // Inside the body, arguments are addressed by their position in the lists above it, so
    // texture(0) is "Input" and floatValue(0) is "resolution". The resolution must be the width of
    // the texture: with 128, pixel (3, 2) goes to slot 2 × 128 + 3 = 259.
    return ComputeShader::Register("TestMeasure",
                                   {{.name = "CSMain",
                                     .threadGroupSize = {8, 8, 1},
                                     .textures = {"Input"},
                                     .buffers = {"diffSum"},
                                     .floats = {"resolution"},
                                     .body = [](const KernelArgs& args, UInt3 id) {
                                         const float cut = args.texture(0).GetPixel(int(id.x), int(id.y)).r;
                                         const auto row = static_cast<std::size_t>(args.floatValue(0));
                                         args.buffer(0).Store<float>(id.y * row + id.x, cut);
                                     }}});
}

} // namespace

TEST(ComputeShader, DispatchRunsEveryThreadOfEveryGroupOnce) {
    // All three axes differ in thread count, 12 × 4 × 6 = 288, so a mix-up of axes would not go
    // unnoticed.
    const UInt3 size{4, 2, 3}, groups{3, 2, 2};
    const UInt3 threads = size * groups;
    auto visits = GraphicsBuffer::Create({.count = int(threads.x * threads.y * threads.z), .stride = 4});
    auto shader = ComputeShader::Register("TestCount", {{.name = "Count",
                                                         .threadGroupSize = size,
                                                         .buffers = {"visits"},
                                                         .body = [](const KernelArgs& args, UInt3 id) {
                                                             const UInt3 n = args.threadCount();
                                                             // Each id gets a slot of its own, x running fastest.
                                                             // The last one, (11, 3, 5), lands in (5 × 4 + 3) ×
                                                             // 12 + 11 = 287, the end of the buffer.
                                                             const std::size_t i =
                                                                 (id.z * n.y + id.y) * n.x + id.x;
                                                             auto& b = args.buffer(0);
                                                             // Adding to the old value, rather than storing 1, is
                                                             // what reveals a thread that runs twice. It relies
                                                             // on the buffer starting out at zero.
                                                             b.Store<int>(i, b.Load<int>(i) + 1);
                                                         }}});
    EXPECT_EQ(ComputeShader::Find("TestCount"), shader);
    const int kernel = shader->FindKernel("Count");
    ASSERT_EQ(kernel, 0);
    EXPECT_EQ(shader->GetKernelThreadGroupSizes(kernel), size);
    shader->SetBuffer(kernel, "visits", visits);
    // Dispatch takes groups, not threads. The kernel's own group size supplies the other factor.
    ASSERT_TRUE(shader->Dispatch(kernel, int(groups.x), int(groups.y), int(groups.z)));

    std::vector<int> counts(static_cast<std::size_t>(visits->count()));
    ASSERT_TRUE(visits->GetData(std::span<int>(counts)));
    for (std::size_t i = 0; i < counts.size(); ++i)
        ASSERT_EQ(counts[i], 1) << "thread " << i;
}

using ComputeShaderMeasure = platform::test::RenderFixture;

TEST_F(ComputeShaderMeasure, ReadBackEqualsTheMasksRunningMean) {
    SceneObject& patch = SceneObject::Create("Patch");
    patch.AddComponent<MeshFilter>(PrimitiveMesh::Plane(10, 2));
    patch.AddComponent<MeshRenderer>(Material::Create({.shader = "Blades"}));
    // Both sides are multiples of the kernel's group size of 8, so whole groups cover the mask
    // exactly.
    auto& canvas = patch.AddComponent<PaintCanvas>(
        PaintCanvasDef{.textureSlot = "_CoverMask", .width = 128, .height = 64, .format = TextureFormat::R8});
    // The seed is fixed, so the generator delivers the same sequence in every run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 120; ++i) {
        // Maximum keeps the larger of the old and new value, so overlapping strokes don't add up.
        // Sizes run from 0.3 to 1.3 and positions from -5 to 5 on x and z.
        canvas.Paint(Brush{.size = 0.3f + unit(random),
                           .hardness = unit(random),
                           .color = {1, 1, 1, unit(random)},
                           .blend = BlendMode::Maximum},
                     {unit(random) * 10 - 5, 0, unit(random) * 10 - 5});
    }

    // Copy the mask into a temporary with random write, dispatch over 8 × 8 groups, read back.
    const auto mask = std::static_pointer_cast<RenderTexture>(canvas.material()->GetTexture("_CoverMask"));
    auto shader = RegisterMeasureShader();
    const int kernel = shader->FindKernel("CSMain");
    auto sum = GraphicsBuffer::Create({.count = mask->width() * mask->height(), .stride = 4});
    // The copy takes its size and format from the mask, so the kernel reads the same values texel
    // for texel.
    auto copy = RenderTexture::GetTemporary({.width = mask->width(),
                                             .height = mask->height(),
                                             .depthBits = mask->depthBits(),
                                             .format = mask->format(),
                                             .enableRandomWrite = true});
    // The active texture is shared state, so it is remembered here and put back after the blit.
    const auto previous = RenderTexture::active();
    RenderTexture::SetActive(mask);
    Graphics::Blit(*mask, *copy);
    RenderTexture::SetActive(previous);
    shader->SetBuffer(kernel, "diffSum", sum);
    shader->SetFloat("resolution", float(copy->width()));
    shader->SetTexture(kernel, "Input", copy);
    // 128 / 8 and 64 / 8 give 16 × 8 groups, one thread per texel. The division drops any
    // remainder, so a size that is not a multiple of 8 would leave texels at the edge unmeasured.
    ASSERT_TRUE(shader->Dispatch(kernel, mask->width() / 8, mask->height() / 8, 1));
    std::vector<float> results(static_cast<std::size_t>(sum->count()));
    ASSERT_TRUE(sum->GetData(std::span<float>(results)));
    RenderTexture::ReleaseTemporary(copy);
    // The copy has to go back first, or it would still be counted here.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);

    float total = 0;
    for (float r : results)
        total += r;
    // The buffer has one slot per texel, so dividing by its 8192 slots gives the mean of the red
    // channel.
    const float percentage = total / float(results.size());
    // Without this, a mask left empty would pass the comparison below as 0 against 0.
    EXPECT_GT(percentage, 0.05f);
    EXPECT_NEAR(mask->ChannelMean(0), percentage, 1e-5) << "the O(1) path reads what the full path computes";
    sum->Release();
}

// Every faulty call is made twice and must log once. Names are matched exactly, so "input" does
// not find "Input".
TEST(ComputeShader, NamesAKernelDoesNotHaveAreOneErrorLineEach) {
    Log::SetEcho(false);
    Log::Clear();
    auto shader = RegisterMeasureShader();
    const int kernel = shader->FindKernel("CSMain");
    auto buffer = GraphicsBuffer::Create({.count = 64, .stride = 4});
    auto texture = RenderTexture::Create({.width = 8, .height = 8});

    struct Case {
        const char* name;
        std::function<void()> call;
        const char* line;
    };
    // The order of the rows matters. "unbound texture" needs "Input" to be unbound still, and the
    // last row is the first to bind it. The index -1 is also what FindKernel returns for an
    // unknown name.
    const Case cases[] = {
        {"unknown kernel", [&] { EXPECT_EQ(shader->FindKernel("Main"), -1); },
         "compute shader 'TestMeasure' has no kernel 'Main'"},
        {"buffer name", [&] { shader->SetBuffer(kernel, "sum", buffer); },
         "compute shader 'TestMeasure' kernel 'CSMain' has no buffer named 'sum'"},
        {"texture name", [&] { shader->SetTexture(kernel, "input", texture); },
         "compute shader 'TestMeasure' kernel 'CSMain' has no texture named 'input'"},
        {"float name", [&] { shader->SetFloat("resolutoin", 8); },
         "compute shader 'TestMeasure' has no float named 'resolutoin'"},
        {"kernel index", [&] { shader->SetBuffer(-1, "diffSum", buffer); },
         "compute shader 'TestMeasure': SetBuffer on kernel index -1, which does not exist"},
        {"unbound texture", [&] { EXPECT_FALSE(shader->Dispatch(kernel, 1, 1, 1)); },
         "compute shader 'TestMeasure' kernel 'CSMain': texture 'Input' is not bound; nothing dispatched"},
        {"released buffer",
         [&] {
             // The texture is bound first, or the dispatch would stop at the unbound texture and
             // never report the buffer. On the second call the buffer is already released, and
             // binding and releasing it again must not log anything more.
             shader->SetTexture(kernel, "Input", texture);
             shader->SetBuffer(kernel, "diffSum", buffer);
             buffer->Release();
             EXPECT_FALSE(shader->Dispatch(kernel, 1, 1, 1));
         },
         "compute shader 'TestMeasure' kernel 'CSMain': buffer 'diffSum' is released; nothing dispatched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors pile up across the rows, so each row is measured against the count at its own
        // start.
        const int before = Log::Count(LogLevel::Error);
        c.call();
        c.call();
        EXPECT_EQ(Log::Count(LogLevel::Error), before + 1) << "one line, not one per call";
        EXPECT_TRUE(Log::Contains(c.line, LogLevel::Error)) << Log::Lines().back().text;
    }
}

TEST(GraphicsBuffer, ReadBackChecksElementSizeAndRelease) {
    Log::SetEcho(false);
    Log::Clear();
    auto buffer = GraphicsBuffer::Create({.count = 4, .stride = 4, .name = "sums"});
    const float in[] = {1, 2, 3, 4};
    ASSERT_TRUE(buffer->SetData(std::span<const float>(in)));
    float out[4] = {};
    ASSERT_TRUE(buffer->GetData(std::span<float>(out)));
    EXPECT_EQ(out[3], 4);
    EXPECT_EQ(buffer->Load<float>(9), 0) << "a load past the end reads 0";
    // A double takes 8 bytes where the buffer holds 4-byte elements, so the read is refused with
    // an error line instead of reinterpreting the data.
    double wide[2];
    EXPECT_FALSE(buffer->GetData(std::span<double>(wide)));
    EXPECT_TRUE(
        Log::Contains("graphics buffer 'sums': GetData with 8-byte elements on a buffer of stride 4"));
    buffer->Release();
    EXPECT_FALSE(buffer->isValid());
    // The element size is right this time, so the release alone makes the read fail.
    EXPECT_FALSE(buffer->GetData(std::span<float>(out)));
    EXPECT_TRUE(Log::Contains("graphics buffer 'sums': GetData after Release"));
}
