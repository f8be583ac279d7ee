/*
 * Compiles shaders and keeps the GPU's copies of textures and meshes in step with their originals.
 * Uploads makes a copy the first time something is bound or drawn, refreshes a texture when its
 * revision changes, and lets go of copies whose originals have died. These functions act on
 * whatever is bound at the time, so the order of binding matters throughout, and a GL context must
 * be current.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>

namespace engine::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  // The version must come before everything else in a shader, so it is put in front here, and a
  // source may then begin with its own defines.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

void UploadLevel(const Bitmap& bitmap, int level) {
  const bool coverage = bitmap.channels == 1;
  glTexImage2D(GL_TEXTURE_2D, level, coverage ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// The mipmaps are made here rather than by the driver: a software renderer takes far longer over
// them, which once tripled the time to the first frame.
void Upload(const Texture& texture) {
  const Bitmap& bitmap = texture.bitmap();
  // Rows are packed tightly, while GL by default expects them to start at multiples of four bytes:
  // a coverage row 5 pixels wide would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadLevel(bitmap, 0);
  // The single channel is stored as red. Reading it back as alpha, with the colours fixed at one,
  // gives shaders the same white that Bitmap::At promises.
  if (bitmap.channels == 1) {
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  const Texture::Sampling sampling = texture.sampling();
  if (sampling.mipmaps) {
    const Bitmap* above = &bitmap;
    Bitmap level;
    // The chain has to reach 1 by 1, or GL treats the texture as incomplete: 8 by 2 is followed by
    // 4 by 1, 2 by 1 and 1 by 1.
    for (int index = 1; above->width > 1 || above->height > 1; ++index) {
      // From the second round on, `above` points at `level` itself. That works because HalfSize
      // finishes its result before the assignment replaces what it read.
      level = HalfSize(*above);
      UploadLevel(level, index);
      above = &level;
    }
  }
  SetSampling(sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
              sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

Program::Program(const std::string& vertex_source, const std::string& fragment_source)
    : name_(glCreateProgram()) {
  AttachShader(name_, GL_VERTEX_SHADER, vertex_source);
  AttachShader(name_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("a pair of shaders does not link");
}

GLint Program::operator[](const char* uniform) {
  const auto known = uniforms_.find(uniform);
  if (known != uniforms_.end()) return known->second;
  // A uniform that the program lacks gives -1, which is remembered too. GL ignores values set at
  // -1, so callers may set uniforms that only some variants of a shader use.
  return uniforms_[uniform] = glGetUniformLocation(name_, uniform);
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at this moment and is recorded in the bound
// vertex array, so both must be bound first. The offset travels as a pointer because GL's
// signature asks for one.
void Attribute(GLuint index, GLint components, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Uploads::Bind(const TexturePtr& texture, int unit) {
  if (!texture) return Bind(Texture::White(), unit);
  TextureCopy& copy = textures_[texture];
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // Stores the current revision and compares the former one in a single step. A new copy stands at
  // 0, so the first upload depends on the texture's revision being something else.
  if (std::exchange(copy.revision, texture->revision()) != texture->revision()) Upload(*texture);
}

void Uploads::Draw(const MeshPtr& mesh) {
  const auto [entry, is_new] = meshes_.try_emplace(mesh);
  const MeshCopy& copy = entry->second;
  glBindVertexArray(copy.layout);
  // A mesh is uploaded once and not compared again, so a changed shape needs a new Mesh. The
  // layout is bound before this because it records the index buffer and the attributes.
  if (is_new) {
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh->vertices().size() * sizeof(Vertex), mesh->vertices().data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices().size() * sizeof(uint32_t),
                 mesh->indices().data(), GL_STATIC_DRAW);
    Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices().size()), GL_UNSIGNED_INT,
                 nullptr);
}

void Uploads::DropUnused() {
  // The maps order their keys by ownership, which outlasts the object, so expired entries keep
  // their place and a new object at an old address is not taken for the old one.
  const auto unused = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(textures_, unused);
  std::erase_if(meshes_, unused);
}

}  // namespace engine::gl
