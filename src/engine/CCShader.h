#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace cocos2d {

// A compiled and linked GL program, built from "static/data/shaders/<name>.vs"
// and ".fs" of the resource bundle, and kept in the program cache by name.
class CCShader {
public:
    struct Location {
        std::string name;
        int32_t location = -1;
    };

    virtual ~CCShader();

    // Builds the program and caches it under its name (replacing an earlier
    // one); empty on failure, which is not cached.
    static std::shared_ptr<CCShader> create(const std::string& name);
    // The cached program (built on first use), made current with its
    // "ModelViewProjectionMatrix" set to projection × model-view.
    static std::shared_ptr<CCShader> use(const std::string& name);

    // Compiles one stage from a file after the prologue; 0 on failure.
    static uint32_t compileShaderFile(uint32_t stageType, const std::string& path, const std::string& prologue);

    int32_t getUniformLocation(const std::string& name);
    int32_t getAttribLocation(const std::string& name);

    // Sets a float uniform of 1 to 4 components (on the current program);
    // nothing when the program lacks it.
    void setUniform(const std::string& name, const float* values, int32_t components);

    const std::string& getName() const { return name_; }
    uint32_t getProgram() const { return program_; }
    const std::map<std::string, Location>& cachedUniforms() const { return uniforms_; }
    const std::map<std::string, Location>& cachedAttributes() const { return attributes_; }

    CCShader(const CCShader&) = delete;
    CCShader& operator=(const CCShader&) = delete;

private:
    explicit CCShader(const std::string& name) : name_(name) {}

    std::string name_;
    uint32_t program_ = 0;
    std::map<std::string, Location> uniforms_;
    std::map<std::string, Location> attributes_;
};

// The compile status of a GL shader; on failure its info log (at most
// maxLog bytes) goes to log when given.
bool checkShaderCompiled(uint32_t shader, std::string* log = nullptr, size_t maxLog = 4096);
// Links a GL program and answers its link status; on failure its info log
// (at most maxLog bytes) goes to log when given.
bool linkShaderProgram(uint32_t program, std::string* log = nullptr, size_t maxLog = 4096);

// "texturecolor" (per-vertex colours) or "texture" with its "Color" uniform
// set to the draw colour.
std::shared_ptr<CCShader> useTextureShader(bool vertexColors);
// The same with "fillcolor" and "fill".
std::shared_ptr<CCShader> useFillShader(bool vertexColors);

} // namespace cocos2d
