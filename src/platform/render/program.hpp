#pragma once

#include "platform/render/shaders.hpp"

namespace torva::detail {

/// One variant of the shader, compiled. The setters act on the program in use, and ignore names that it lacks.
class Program {
public:
    explicit Program(const ShaderVariant& variant);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;
    void setSampler(const std::string& name, int unit) const;
    void set(const std::string& name, double value) const;
    void set(const std::string& name, Point point) const;
    void set(const std::string& name, const Color& color) const;
    void set(const std::string& name, const Bounds& box) const;
    void set(const std::string& name, const Transform& transform) const;

private:
    [[nodiscard]] int locate(const std::string& name) const;

    unsigned name_;
};

} // namespace torva::detail
