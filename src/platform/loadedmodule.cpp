#include "platform/loadedmodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

void* moduleEntry(const QString& fileName, const QString& builtPath, const char* symbol, QString* failure)
{
    QString reason;
    for (const QString& place : {QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName, builtPath}) {
        // A loaded library stays loaded: the QLibrary object going does not
        // unload it.
        QLibrary module(place);
        if (QFunctionPointer entry = module.resolve(symbol))
            return reinterpret_cast<void*>(entry);
        if (reason.isEmpty())
            reason = module.errorString();
    }
    *failure = reason;
    return nullptr;
}

} // namespace platform
