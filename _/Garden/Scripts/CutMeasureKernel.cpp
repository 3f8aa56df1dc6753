/*
 * Describes the measurement kernel as data plus a C++ body and registers it by name; the body runs
 * once per thread id and touches no state outside its arguments.
 */
#include "Garden/Scripts/CutMeasureKernel.h"

#include "platform/render/ComputeShader.h"
#include "platform/render/GraphicsBuffer.h"
#include "platform/render/KernelArgs.h"
#include "platform/render/Texture.h"

using namespace platform;

std::shared_ptr<ComputeShader> RegisterCutMeasureKernel() {
    return ComputeShader::Register(std::string(kCutMeasureShaderName),
                                   {{.name = "CSMain",
                                     .threadGroupSize = {8, 8, 1},
                                     .textures = {"Input"},
                                     .buffers = {"diffSum"},
                                     .floats = {"resolution"},
                                     .body = [](const KernelArgs& args, UInt3 id) {
                                         // Index 0 picks the first name in the matching list
                                         // above, so reordering a list means changing the body.
                                         const Texture& input = args.texture(0);
                                         const auto row = static_cast<std::size_t>(args.floatValue(0));
                                         // With rows of 512, pixel (3, 2) lands in element 2 × 512
                                         // + 3 = 1027, so no two pixels share one.
                                         const auto x = static_cast<int>(id.x), y = static_cast<int>(id.y);
                                         // Red is the cut channel of an R8 mask and of an RGBA8 one.
                                         args.buffer(0).Store<float>(id.y * row + id.x,
                                                                     input.GetPixel(x, y).r);
                                     }}});
}
