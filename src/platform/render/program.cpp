/*
 * Compiles and links a variant's two generated stages into one GL program and uploads uniforms to
 * it. `use` has to come before the setters, because glUniform calls write to whichever program is
 * bound. Each setter looks its uniform up by name at the call and narrows doubles to GL's floats.
 */
#include "platform/render/program.hpp"

#include <GLES3/gl3.h>
#include <array>
#include <cstdio>

namespace torva::detail {
namespace {

// The returned temporary lives until the end of the calling statement, and GL copies uniform
// values before it returns, so passing its `data()` is enough.
template <class... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... numbers) {
    return {static_cast<float>(numbers)...};
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        std::fprintf(stderr, "The graphics driver refused a shader: %s\n", log.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked here; GL frees it when the program is deleted.
    glDeleteShader(shader);
}

} // namespace

Program::Program(const ShaderVariant& variant) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertexSource(variant));
    attach(name_, GL_FRAGMENT_SHADER, fragmentSource(variant));
    glLinkProgram(name_);
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::use() const {
    glUseProgram(name_);
}

void Program::setSampler(const std::string& name, int unit) const {
    glUniform1i(locate(name), unit);
}

void Program::set(const std::string& name, double value) const {
    glUniform1f(locate(name), static_cast<float>(value));
}

void Program::set(const std::string& name, Point point) const {
    glUniform2fv(locate(name), 1, floats(point.x, point.y).data());
}

void Program::set(const std::string& name, const Color& color) const {
    glUniform4fv(locate(name), 1, floats(color.r, color.g, color.b, color.a).data());
}

void Program::set(const std::string& name, const Bounds& box) const {
    glUniform4fv(locate(name), 1, floats(box.left, box.top, box.right, box.bottom).data());
}

// Sent as three columns of two, (a, b), (c, d) and (tx, ty), so the shader gets x' = a*x + c*y +
// tx.
void Program::set(const std::string& name, const Transform& transform) const {
    const auto& [a, b, c, d, tx, ty] = transform;
    glUniformMatrix3x2fv(locate(name), 1, GL_FALSE, floats(a, b, c, d, tx, ty).data());
}

// Gives -1 for a name that the variant lacks, such as `toObject` without an effect, and glUniform
// calls skip -1.
int Program::locate(const std::string& name) const {
    return glGetUniformLocation(name_, name.c_str());
}

} // namespace torva::detail
