#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Shared by every fuzz target: a quiet core application made once per
// process, and the input as bytes or as a file.
namespace fuzzInput {

// Makes the application and drops the readers' debug lines; call first in
// every input.
void setUp();
// The same with an application that can make widgets (offscreen); a target
// calls one of the two.
void setUpWidgets();

// The input without a copy; valid for the call only.
QByteArray bytes(const uint8_t* data, size_t size);

// Writes the input to the same file name in this process's temporary
// folder on every call (the suffix chooses the name) and returns the path.
QString file(const uint8_t* data, size_t size, const QString& suffix);
// The same for a file of the given name in that folder.
QString file(const QString& name, const void* data, size_t size);

// This process's temporary folder.
QString folder();

} // namespace fuzzInput
