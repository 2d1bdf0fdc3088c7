/*
 * Looks up OpenGL entry points by name through a QGLContext and keeps them in the one global table
 * glFunctions. Until resolveGLFunctions() has run, the pointers are null, so
 * hasFramebufferFunctions(), hasBufferFunctions() and checkGLExtensions() give false.
 * rendersInSoftware() and checkGLExtensions() also read strings of the current context, so one
 * must be current when they are called.
 */
#include "gl/GLFunctionTable.h"

#include <QByteArray>

#include <cstring>

GLFunctionTable glFunctions;

namespace {

// The pointer type F comes from the table's field, so a signature is written once, in the header.
// A failed lookup stores null over whatever the field held before.
template <typename F>
bool resolve(const QGLContext* context, const char* name, F* out)
{
    *out = reinterpret_cast<F>(context->getProcAddress(QString::fromLatin1(name)));
    return *out != nullptr;
}

} // namespace

bool GLFunctionTable::hasFramebufferFunctions() const
{
    // Leaves out glBlitFramebufferEXT, which is optional and has to be tested on its own before a
    // call.
    return glGenFramebuffersEXT && glGenRenderbuffersEXT && glBindRenderbufferEXT && glRenderbufferStorageEXT
           && glDeleteFramebuffersEXT && glDeleteRenderbuffersEXT && glBindFramebufferEXT && glFramebufferTexture2DEXT
           && glFramebufferRenderbufferEXT && glCheckFramebufferStatusEXT;
}

bool GLFunctionTable::hasBufferFunctions() const
{
    // Asks for the two texture calls and for mapping as well; checkGLExtensions() needs none of
    // these three.
    return glActiveTexture && glTexImage3D && glGenBuffers && glBindBuffer && glBufferData && glDeleteBuffers
           && glMapBuffer && glUnmapBuffer;
}

bool resolveGLFunctions(const QGLContext* context)
{
    GLFunctionTable& t = glFunctions;
    bool ok = true;
    // Every name is looked up, in this order, even after a failure.
    ok &= resolve(context, "glGenFramebuffersEXT", &t.glGenFramebuffersEXT);
    ok &= resolve(context, "glGenRenderbuffersEXT", &t.glGenRenderbuffersEXT);
    ok &= resolve(context, "glBindRenderbufferEXT", &t.glBindRenderbufferEXT);
    ok &= resolve(context, "glRenderbufferStorageEXT", &t.glRenderbufferStorageEXT);
    ok &= resolve(context, "glDeleteFramebuffersEXT", &t.glDeleteFramebuffersEXT);
    ok &= resolve(context, "glDeleteRenderbuffersEXT", &t.glDeleteRenderbuffersEXT);
    ok &= resolve(context, "glBindFramebufferEXT", &t.glBindFramebufferEXT);
    ok &= resolve(context, "glFramebufferTexture2DEXT", &t.glFramebufferTexture2DEXT);
    ok &= resolve(context, "glFramebufferRenderbufferEXT", &t.glFramebufferRenderbufferEXT);
    ok &= resolve(context, "glCheckFramebufferStatusEXT", &t.glCheckFramebufferStatusEXT);
    ok &= resolve(context, "glActiveTexture", &t.glActiveTexture);
    ok &= resolve(context, "glTexImage3D", &t.glTexImage3D);
    ok &= resolve(context, "glGenBuffers", &t.glGenBuffers);
    ok &= resolve(context, "glBindBuffer", &t.glBindBuffer);
    ok &= resolve(context, "glBufferData", &t.glBufferData);
    ok &= resolve(context, "glBufferSubData", &t.glBufferSubData);
    ok &= resolve(context, "glDeleteBuffers", &t.glDeleteBuffers);
    ok &= resolve(context, "glMapBuffer", &t.glMapBuffer);
    ok &= resolve(context, "glUnmapBuffer", &t.glUnmapBuffer);
    // The result is dropped on purpose: a context without the blit still counts as complete.
    resolve(context, "glBlitFramebufferEXT", &t.glBlitFramebufferEXT);
    return ok;
}

bool rendersInSoftware()
{
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null without a current context; the name is then empty and the answer
    // false.
    const QByteArray name = renderer ? QByteArray(renderer).toLower() : QByteArray();
    return name.contains("llvmpipe") || name.contains("softpipe");
}

bool extensionListed(const char* extensions, const char* word)
{
    if (!extensions)
        return false;
    // Whole words are compared, length first: a search for "GL_EXT_abc" (10 characters) does not
    // stop at "GL_EXT_abcd" (11), which a plain strstr would accept.
    const size_t length = std::strlen(word);
    for (const char* p = extensions; *p;) {
        const char* end = std::strchr(p, ' ');
        // The last word has no space after it, so it runs to the end of the string.
        const size_t wordLength = end ? size_t(end - p) : std::strlen(p);
        if (wordLength == length && std::strncmp(p, word, length) == 0)
            return true;
        if (!end)
            break;
        p = end + 1;
    }
    return false;
}

bool checkGLExtensions()
{
    // May be null, which extensionListed() takes as an empty list.
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensionListed(list, "GL_EXT_framebuffer_object") && glFunctions.glGenBuffers && glFunctions.glBindBuffer
           && glFunctions.glBufferData && glFunctions.glBufferSubData && glFunctions.glDeleteBuffers;
}
