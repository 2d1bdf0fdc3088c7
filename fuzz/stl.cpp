// Binary and ASCII STL through the loader the program opens model files with.
#include "fuzzInput.h"

#include "model/CPrintableObject.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    setStlPassword(QString());
    const QString path = fuzzInput::file(data, size, QStringLiteral("stl"));
    CPrintableObject obj(QStringLiteral("part"));
    StlLoader loader;
    loader.loadMesh(&obj, path);
    return 0;
}
