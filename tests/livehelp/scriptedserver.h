#pragma once

// A chat server a test drives by hand on 127.0.0.1: it records everything each
// connection sends, and sends or closes when the test says so. Connections are numbered
// from 0 in the order they came. Like a classic server it sends each message as it is,
// without a terminator, so a test waits for one message to show before sending the next.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace norq::testing {

class ScriptedServer {
public:
    ScriptedServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        listen(0);
    }

    bool listen(quint16 port) {
        const bool listening = m_server.listen(QHostAddress::LocalHost, port);
        if (listening)
            m_port = m_server.serverPort();
        return listening;
    }
    // Refuses new connections from now on; open ones stay.
    void stopListening() { m_server.close(); }
    quint16 port() const { return m_port; }

    int connectionCount() const { return int(m_connections.size()); }
    bool waitForConnections(int count) {
        return QTest::qWaitFor([this, count] { return connectionCount() >= count; });
    }
    // Everything connection `index` has sent so far.
    QByteArray received(int index) const { return m_connections.value(index).received; }
    bool waitToReceive(int index, const QByteArray& expected) {
        return QTest::qWaitFor([&] { return received(index) == expected; });
    }
    bool isOpen(int index) const {
        const QPointer<QTcpSocket> socket = m_connections.value(index).socket;
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    }
    bool waitUntilClosedByClient(int index) {
        return QTest::qWaitFor([&] { return !isOpen(index); });
    }

    void send(int index, const QByteArray& data) {
        QTcpSocket* socket = m_connections.at(index).socket;
        socket->write(data);
        socket->flush();
    }
    void close(int index) { m_connections.at(index).socket->disconnectFromHost(); }

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray received;
    };

    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            const auto index = m_connections.size();
            m_connections.append(Connection{socket, {}});
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, index, socket] {
                m_connections[index].received += socket->readAll();
            });
        }
    }

    QTcpServer m_server;
    quint16 m_port = 0;
    QList<Connection> m_connections;
};

} // namespace norq::testing
