#pragma once

#include "gl/GLFunctionTable.h"

#include <QGLWidget>
#include <QGuiApplication>

#include <cstdio>

// Window benchmarks draw with the real GL. Without it the view would stop on a
// message box no one answers: this says why and lets the benchmark fail instead.
inline bool requireGL(const char* program)
{
    QGLWidget probe;
    probe.makeCurrent();
    if (probe.isValid() && resolveGLFunctions(probe.context()))
        return true;
    std::fprintf(stderr, "%s: OpenGL cannot start on the \"%s\" platform; run it under Xvfb (scripts/bench.sh)\n",
                 program, qPrintable(QGuiApplication::platformName()));
    return false;
}
