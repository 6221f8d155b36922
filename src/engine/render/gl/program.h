#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine::gl {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Compiles and links; on failure `error` holds the driver's log.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  // -1 when the program has no such uniform (the driver drops unused ones).
  GLint uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
