/*
 * Builds a GL program from two GLSL bodies, putting the same version and precision lines in front
 * of both. Build compiles each stage, links the pair and keeps the program's id, which Use and
 * Uniform then work on. The GL calls go through the shared gl table, so they need a current
 * context, as does destroying a built program.
 */
#include "engine/gfx/shader_program.h"

#include "engine/gfx/gl_api.h"

namespace engine {

std::string ShaderPrefix(bool gles) {
    std::string prefix = gles ? "#version 300 es\n" : "#version 330 core\n";
    // ES 3.00 has no default precision for sampler2DShadow, nor for float in fragment shaders, so
    // bodies using them would not compile without these lines. Desktop GLSL accepts them without
    // effect.
    prefix += "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
    return prefix;
}

namespace {

// The object's info log after a failed compile or link.
std::string InfoLog(unsigned object, PFNGLGETSHADERINFOLOGPROC getLog) {
    // A log longer than 2047 characters is cut to fit, with its terminator kept.
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    return log;
}

unsigned Compile(GLenum stage, const std::string& source, std::string& error) {
    unsigned shader = gl.CreateShader(stage);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " +
            InfoLog(shader, gl.GetShaderInfoLog);
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) gl.DeleteProgram(program_);
}

bool ShaderProgram::Build(bool gles, std::string_view vertexBody, std::string_view fragmentBody,
                          std::string& error) {
    std::string prefix = ShaderPrefix(gles);
    unsigned vs = Compile(GL_VERTEX_SHADER, prefix + std::string(vertexBody), error);
    if (!vs) return false;
    unsigned fs = Compile(GL_FRAGMENT_SHADER, prefix + std::string(fragmentBody), error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vs);
    gl.AttachShader(program_, fs);
    gl.LinkProgram(program_);
    // The shaders are still attached, so this only marks them; GL frees them once the program is
    // deleted.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    // The log belongs to the program, so it is read before the delete.
    error = "shader link: " + InfoLog(program_, gl.GetProgramInfoLog);
    gl.DeleteProgram(program_);
    program_ = 0;
    return false;
}

void ShaderProgram::Use() const { gl.UseProgram(program_); }

int ShaderProgram::Uniform(const char* name) const { return gl.GetUniformLocation(program_, name); }

}  // namespace engine
