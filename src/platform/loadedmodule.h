// The program's own modules: parts built as libraries of their own and loaded
// when first needed, so that a start of the program does not load the large
// libraries behind them (the web engine, the media engine).
#pragma once

#include <QString>

namespace platform {

// The entry point named symbol of the module fileName, found in the program's
// folder or else at builtPath (where the build left it). Loaded once; null,
// with the reason in *failure, when it cannot be loaded.
void* moduleEntry(const QString& fileName, const QString& builtPath, const char* symbol, QString* failure);

} // namespace platform
