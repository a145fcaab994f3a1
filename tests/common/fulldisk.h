// A real file system that runs out of space: a small tmpfs mounted over a
// temporary folder. Mounting needs root; without it the tests that need a
// full disk are skipped and say why.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    explicit FullDisk(const char* size = "1m")
    {
        if (::geteuid() != 0) {
            whyNot_ = "mounting a tmpfs needs root";
            return;
        }
        const QByteArray where = QFile::encodeName(dir_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, (QByteArray("size=") + size).constData()) != 0) {
            whyNot_ = "this machine refuses to mount a tmpfs";
            return;
        }
        mounted_ = true;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the disk is there; else why it is not.
    const char* whyNot() const { return whyNot_; }
    QString file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Puts bytes in a file while there is room for them.
    static bool put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    // Takes every block that is left.
    void fill() const
    {
        QFile filler(file(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) {
        }
    }

private:
    QTemporaryDir dir_;
    const char* whyNot_ = "";
    bool mounted_ = false;
};

// Skips the test when no full disk can be made here.
#define REQUIRE_FULL_DISK(disk)                                                                                       \
    if (*(disk).whyNot())                                                                                              \
    GTEST_SKIP() << (disk).whyNot()
