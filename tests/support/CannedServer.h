#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/// Answers every request with the same bytes, and hangs up unless told to hold the line.
class CannedServer : public QTcpServer {
public:
    explicit CannedServer(const QByteArray& reply, bool holdLine = false) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [=, this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [=, this] {
                received += socket->readAll();
                socket->write(reply);
                if (!holdLine)
                    socket->disconnectFromHost();
            });
        });
    }

    QUrl Url() const { return QString("http://127.0.0.1:%1/path?token=secret").arg(serverPort()); }

    QByteArray received;
};
