/*
 * Turns two GLSL sources into a linked GL program and remembers uniform locations by name. A
 * failing stage or link is reported through the error string and a false result. Uniform lookups
 * query the linked program, so build() has to succeed first, and the destructor needs the GL
 * context still current.
 */
#include "engine/render/gl/program.h"

#include <vector>

namespace engine::gl {

namespace {

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The spare byte keeps the buffer non-empty and terminated even when the driver reports a log
  // length of 0.
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum stage, const char* source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error =
        (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Program::~Program() {
  if (id_ != 0) {
    glDeleteProgram(id_);
  }
}

bool Program::build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vertex == 0) {
    return false;
  }
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here; GL frees them once the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    glGetProgramInfoLog(id_, length, nullptr, text.data());
    error = std::string("link: ") + text.data();
    return false;
  }
  return true;
}

GLint Program::uniform(const char* name) {
  auto found = locations_.find(name);
  if (found != locations_.end()) {
    return found->second;
  }
  GLint location = glGetUniformLocation(id_, name);
  // A missing name's -1 is stored too, so the driver is asked for it only once.
  locations_.emplace(name, location);
  return location;
}

}  // namespace engine::gl
