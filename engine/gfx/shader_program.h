#pragma once

#include <string>
#include <string_view>

namespace engine {

// The first lines of every shader: the GLSL version of the context (desktop
// 3.3 core or ES 3.00) and default precisions. Shader bodies after it keep to
// the language both versions share.
std::string ShaderPrefix(bool gles);

// A linked GL program. Internal to engine/gfx.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links prefix + body of each stage; false with the GL log in error.
    bool Build(bool gles, std::string_view vertexBody, std::string_view fragmentBody, std::string& error);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace engine
