// Enciphered STL: the header checks, then the load with a fixed password.
#include "fuzzInput.h"

#include "model/CPrintableObject.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString path = fuzzInput::file(data, size, QStringLiteral("stl"));
    isEncryptedStl(path, QStringLiteral("stl"));
    setStlPassword(QStringLiteral("fuzzing-password"));
    if (!checkStlPassword(path, QStringLiteral("stl")))
        return 0;
    CPrintableObject obj(QStringLiteral("part"));
    StlLoader loader;
    loader.loadMesh(&obj, path);
    return 0;
}
