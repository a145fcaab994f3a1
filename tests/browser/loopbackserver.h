// A web server on the loopback interface for the browser's tests: it serves
// the pages it is given, or, when silent, takes every connection and never
// answers, as a site does that has stopped responding.
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QVariant>

class LoopbackServer {
public:
    explicit LoopbackServer(bool silent = false) : silent_(silent)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                if (!silent_)
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    // path ("/update.html") -> HTML of the page, or content of the type given
    void setPage(const QString& path, const QByteArray& html, const QByteArray& type = "text/html")
    {
        pages_.insert(path, html);
        types_.insert(path, type);
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QString url(const QString& path) const { return origin() + path; }

    // An address on the loopback interface where nothing listens.
    static QString refusedAddress()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/update.html").arg(port);
    }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        const bool known = pages_.contains(path);
        const QByteArray body = pages_.value(path, "not here");
        socket->write((known ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 404 Not Found\r\n")) +
                      "Content-Type: " + types_.value(path, "text/html") + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QString, QByteArray> pages_;
    QHash<QString, QByteArray> types_;
    bool silent_;
};
