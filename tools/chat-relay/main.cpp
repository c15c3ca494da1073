// chat-relay: runs a Live Help relay until interrupted, printing who comes and goes.
//   chat-relay [--host ADDRESS] [--port N]
// It listens on 127.0.0.1 (this computer only) unless told otherwise.

#include "livehelp/chatrelay.h"
#include "livehelp/wireformat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chat-relay"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NORQ_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Relays Live Help names and messages between "
                                                    "the chat windows connected to it."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption hostOption(
        QStringLiteral("host"),
        QStringLiteral("Address to listen on (default 127.0.0.1; 0.0.0.0 for every network)."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port to listen on (default %1).").arg(norq::wire::chatPort),
        QStringLiteral("N"), QString::number(norq::wire::chatPort));
    parser.addOption(hostOption);
    parser.addOption(portOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QHostAddress address(parser.value(hostOption));
    if (address.isNull()) {
        err << "chat-relay: not an IP address: " << parser.value(hostOption) << '\n';
        return 2;
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "chat-relay: not a port number: " << parser.value(portOption) << '\n';
        return 2;
    }

    norq::ChatRelay relay;
    QObject::connect(&relay, &norq::ChatRelay::activity, &app,
                     [&out](const QString& line) { out << line << Qt::endl; });
    if (!relay.listen(address, quint16(port))) {
        err << "chat-relay: cannot listen on " << address.toString() << ':' << port << ": "
            << relay.errorString() << '\n';
        return 1;
    }
    out << "Live Help relay listening on " << address.toString() << ':' << relay.serverPort()
        << " (Ctrl+C to stop)" << Qt::endl;
    return QCoreApplication::exec();
}
