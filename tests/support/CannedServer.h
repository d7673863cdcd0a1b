#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

/// Answers every request with the same bytes once it has arrived whole, and hangs up unless told to hold the line.
class CannedServer : public QTcpServer {
public:
    explicit CannedServer(const QByteArray& reply, bool holdLine = false) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [=, this] {
            QTcpSocket* socket = nextPendingConnection();
            auto arriving = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, [=, this] {
                const QByteArray bytes = socket->readAll();
                received += bytes;
                *arriving += bytes;
                // A request whose body comes after its head would otherwise be answered, and hung up on, halfway.
                while (const qsizetype length = WholeRequestLength(*arriving)) {
                    arriving->remove(0, length);
                    socket->write(reply);
                    if (!holdLine)
                        return socket->disconnectFromHost();
                }
            });
        });
    }

    QUrl Url() const { return QString("http://127.0.0.1:%1/path?token=secret").arg(serverPort()); }

    QByteArray received;

private:
    /// The length of the request at the start of `bytes`, head and body, or 0 while it has not arrived whole.
    static qsizetype WholeRequestLength(const QByteArray& bytes) {
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return 0;
        qsizetype bodyLength = 0;
        for (const QByteArray& line : bytes.left(headEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                bodyLength = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        const qsizetype whole = headEnd + 4 + bodyLength;
        return bytes.size() >= whole ? whole : 0;
    }
};
