/*
 * Turns a program definition into a linked GL program, or null with the reason logged. Build
 * compiles each stage through Compile, which puts Header's text before the source, then links the
 * two and hands the id to a GlProgram that owns it until its destructor. Building, using and
 * destroying need the GL context current.
 */
#include "platform/render/gl/GlProgram.h"

#include "platform/core/Log.h"
#include "platform/render/gl/detail/Gl.h"

namespace platform {

namespace {

// A driver's log is several lines; the log line carries them joined, without the blank end.
std::string OneLine(std::string log) {
    while (!log.empty() &&
           (log.back() == '\n' || log.back() == '\r' || log.back() == ' ' || log.back() == '\0')) {
        log.pop_back();
    }
    std::string out;
    for (char c : log) {
        if (c == '\n') {
            // Two lines a and b come out as a | b; carriage returns are dropped.
            out += " | ";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out.empty() ? "(the driver gave no log)" : out;
}

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null, which OneLine strips with the blank end. With
    // length 0 the empty string becomes its no-log text.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) glGetShaderInfoLog(shader, length, nullptr, log.data());
    return OneLine(std::move(log));
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) glGetProgramInfoLog(program, length, nullptr, log.data());
    return OneLine(std::move(log));
}

GLuint Compile(const GlProgramDef& def, GLenum stage, std::string_view body) {
    const std::string header = GlProgram::Header(def.dialect, def.defines);
    const char* parts[] = {header.c_str(), body.data()};
    // Lengths are passed because a string_view need not end in a null.
    const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Log::Error("shader '" + def.name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + ", " +
               (def.dialect == GlslDialect::Es300 ? "GLSL ES 3.00" : "GLSL 3.30") +
               ") did not compile: " + ShaderLog(shader));
    glDeleteShader(shader);
    return 0;
}

} // namespace

std::string GlProgram::Header(GlslDialect dialect, std::string_view defines) {
    // Precision statements are no-ops in desktop GLSL and required in ES fragment shaders.
    std::string header = dialect == GlslDialect::Es300 ? "#version 300 es\n" : "#version 330 core\n";
    header += "precision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
    // The last line of defines must end in a newline, or the #line directive would run on into it.
    header += defines;
    header += "#line 1\n";
    return header;
}

std::unique_ptr<GlProgram> GlProgram::Build(const GlProgramDef& def) {
    // Both stages are compiled before either is checked, so one build logs the errors of both.
    const GLuint vertex = Compile(def, GL_VERTEX_SHADER, def.vertex);
    const GLuint fragment = Compile(def, GL_FRAGMENT_SHADER, def.fragment);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program keeps its own code. A shader still attached would only be marked for
    // deletion, so detaching first lets it go at once.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the program object, so it is read before the delete.
        Log::Error("shader '" + def.name + "' did not link: " + ProgramLog(program));
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GlProgram>(new GlProgram(program, def.name));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(const char* name) const { return glGetUniformLocation(id_, name); }

} // namespace platform
