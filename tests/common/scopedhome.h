// A throw-away home folder: HOME points at it while the object lives and the
// desktop's own folder names are not read, so Pictures is home/Pictures.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

class ScopedHome {
public:
    explicit ScopedHome(const QString& home) : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir().mkpath(home);
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~ScopedHome()
    {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray oldHome_, oldConfig_;
};
