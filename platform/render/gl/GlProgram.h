#pragma once
// GlProgram: a linked vertex + fragment shader pair of the gl/ back end.
//
// Sources are written once for both dialects the back end runs on: GLSL 3.30 core (desktop)
// and GLSL ES 3.00 (phones, and Mesa's ES contexts). Build puts the dialect's header in front
// of each stage — the #version line and default precisions — and a #line directive, so the
// line numbers in a compiler's log are those of the source as written. Sources therefore
// start without a #version line and keep to what both dialects share: explicit attribute
// locations, `in`/`out`, `texture`/`textureLod`, one colour output, no geometry stages.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class GlslDialect { Glsl330, Es300 };

struct GlProgramDef {
    /// Names the program in error lines.
    std::string name = "program";
    std::string_view vertex;
    std::string_view fragment;
    /// Lines put in front of both stages after the header (#define lines that pick a variant);
    /// the source's line numbers stay those as written.
    std::string defines{};
    GlslDialect dialect = GlslDialect::Glsl330;
};

class GlProgram {
public:
    /// Compiles and links `def` in the current context. On failure: one error line per
    /// failing stage (or the link) with the program's name and the driver's log, and null.
    [[nodiscard]] static std::unique_ptr<GlProgram> Build(const GlProgramDef& def);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes this the program that draws.
    void Use() const;
    /// The location of uniform `name` (-1 when the program has none; setting -1 is harmless).
    [[nodiscard]] int Location(const char* name) const;
    [[nodiscard]] unsigned id() const noexcept { return id_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }

    /// The header Build puts in front of every stage for `dialect`, with `defines` in it.
    [[nodiscard]] static std::string Header(GlslDialect dialect, std::string_view defines = {});

private:
    GlProgram(unsigned id, std::string name) : id_(id), name_(std::move(name)) {}

    unsigned id_;
    std::string name_;
};

} // namespace platform
