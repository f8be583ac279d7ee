#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

// Owners of OpenGL objects. Only the renderer's own files include this.
namespace engine::gl {

// One generated name, deleted with its owner.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { Generate(1, &name_); }
  Name(const Name&) = delete;
  ~Name() { Delete(1, &name_); }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// A linked pair of shaders; the sources come without their version line.
class Program {
 public:
  Program(const std::string& vertex_source, const std::string& fragment_source);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint operator[](const char* uniform);

 private:
  GLuint name_;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

// Describes one float attribute of the bound vertex buffer.
void Attribute(GLuint index, GLint components, size_t stride, size_t offset);
void SetSampling(GLint minify, GLint magnify, GLint wrap);

// The GPU's copies of textures and meshes, kept for as long as the originals live.
class Uploads {
 public:
  void Bind(const TexturePtr& texture, int unit);
  void Draw(const MeshPtr& mesh);
  void DropUnused();

 private:
  struct TextureCopy {
    TextureName name;
    int revision = 0;
  };
  struct MeshCopy {
    VertexArray layout;
    Buffer vertices, indices;
  };

  std::map<std::weak_ptr<Texture>, TextureCopy, std::owner_less<>> textures_;
  std::map<std::weak_ptr<const Mesh>, MeshCopy, std::owner_less<>> meshes_;
};

}  // namespace engine::gl
