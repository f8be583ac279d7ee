// Opens a phone-sized GL window, draws one triangle, and says so on standard output.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

int main() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_Init(SDL_INIT_VIDEO);
  // The context attributes must be set before the window is created, as SDL picks its pixel format
  // from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 750, 1334, SDL_WINDOW_OPENGL);
  // Leaves standard output empty, which a reader waiting for the first byte sees as end of file.
  if (!window || !SDL_GL_CreateContext(window)) return 1;

  const GLuint program = glCreateProgram();
  const auto attach = [program](GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  // The corners come from the vertex number, so no buffer is needed: 0, 1 and 2 give (0, 0), (1,
  // 0) and (0, 1).
  attach(GL_VERTEX_SHADER,
         "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0, "
         "1); }");
  attach(GL_FRAGMENT_SHADER,
         "#version 300 es\nout lowp vec4 color; void main() { color = vec4(1); }");
  glLinkProgram(program);
  glUseProgram(program);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  SDL_GL_SwapWindow(window);
  glFinish();
  std::puts("drawn");
  // Output to a pipe is buffered, so without this the word would wait for the exit.
  std::fflush(stdout);
}
