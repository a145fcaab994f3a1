// Stands in for the desktop in tests: a real opener (an xdg-open script first
// on the PATH) that records each path the program hands it and answers with
// the exit status given, as a desktop with or without a program for the
// path's kind does.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "testenv.h"

class DesktopOpener {
public:
    // exitStatus 0: the desktop shows it; 3 or 4: no program for it, or it failed.
    explicit DesktopOpener(int exitStatus = 0)
    {
        oldPath_ = qgetenv("PATH");
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(log()) + "'\nexit "
                         + QByteArray::number(exitStatus) + "\n");
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + oldPath_);
    }
    ~DesktopOpener() { qputenv("PATH", oldPath_); }
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // The paths handed over, once count of them have come. Each opener runs
    // beside the program, so two of them may arrive in either order.
    QStringList paths(int count) const
    {
        QStringList got;
        testenv::waitUntil([&] {
            got = recorded();
            return got.size() >= count;
        });
        return got;
    }

    // The paths handed over so far.
    QStringList recorded() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

private:
    QString log() const { return dir_.filePath(QStringLiteral("opened.log")); }

    QTemporaryDir dir_;
    QByteArray oldPath_;
};
