#pragma once

#include <QtOpenGL/qgl.h>

class QGLContext;

// Entry points beyond the GL 1.1 import set, resolved once per process.
struct GLFunctionTable
{
    typedef void (*GenNames)(GLsizei, GLuint*);
    typedef void (*DeleteNames)(GLsizei, const GLuint*);
    typedef void (*BindName)(GLenum, GLuint);

    GenNames glGenFramebuffersEXT = nullptr;
    GenNames glGenRenderbuffersEXT = nullptr;
    BindName glBindRenderbufferEXT = nullptr;
    void (*glRenderbufferStorageEXT)(GLenum, GLenum, GLsizei, GLsizei) = nullptr;
    DeleteNames glDeleteFramebuffersEXT = nullptr;
    DeleteNames glDeleteRenderbuffersEXT = nullptr;
    BindName glBindFramebufferEXT = nullptr;
    void (*glFramebufferTexture2DEXT)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
    void (*glFramebufferRenderbufferEXT)(GLenum, GLenum, GLenum, GLuint) = nullptr;
    GLenum (*glCheckFramebufferStatusEXT)(GLenum) = nullptr;
    // Optional: without it nothing is copied between framebuffers.
    void (*glBlitFramebufferEXT)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) = nullptr;
    void (*glActiveTexture)(GLenum) = nullptr;
    void (*glTexImage3D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
    GenNames glGenBuffers = nullptr;
    BindName glBindBuffer = nullptr;
    void (*glBufferData)(GLenum, qopengl_GLsizeiptr, const void*, GLenum) = nullptr;
    void (*glBufferSubData)(GLenum, qopengl_GLintptr, qopengl_GLsizeiptr, const void*) = nullptr;
    DeleteNames glDeleteBuffers = nullptr;
    void* (*glMapBuffer)(GLenum, GLenum) = nullptr;
    GLboolean (*glUnmapBuffer)(GLenum) = nullptr;

    bool hasFramebufferFunctions() const;
    bool hasBufferFunctions() const;
};

extern GLFunctionTable glFunctions;

// Fills glFunctions from the context; true when every entry point resolved.
bool resolveGLFunctions(const QGLContext* context);

// Whether the space-separated extension list holds word exactly; a null list holds nothing.
bool extensionListed(const char* extensions, const char* word);

// The current context draws with Mesa's software rasterisers (llvmpipe,
// softpipe): buffers live in system memory, and showing a frame copies the
// back buffer to the window, which keeps it.
bool rendersInSoftware();

// The current context lists "GL_EXT_framebuffer_object" and the buffer entry
// points resolved: buffer objects can be used.
bool checkGLExtensions();
