#include "livehelp/messageframer.h"
#include "livehelp/wireformat.h"

#include <QTest>

namespace wire = norq::wire;
using namespace std::string_literals;

namespace {

// A decoded message in words, so a table row reads like the message it expects.
QString described(const wire::ServerMessage& message) {
    if (const auto* cons = std::get_if<wire::Cons>(&message)) {
        QStringList names;
        for (const std::string& name : cons->names)
            names << QString::fromStdString(name);
        return QStringLiteral("cons [%1]").arg(names.join(QStringLiteral(", ")));
    }
    if (const auto* text = std::get_if<wire::Text>(&message))
        return QStringLiteral("text %1: %2")
            .arg(QString::fromStdString(text->sender), QString::fromStdString(text->message));
    return QStringLiteral("ignored");
}

std::string bytes(const QByteArray& data) {
    return data.toStdString();
}

} // namespace

class WireFormatTest : public QObject {
    Q_OBJECT
private slots:
    void decodesWhatAServerSends_data();
    void decodesWhatAServerSends();
    void encodesWhatAClientSends();
    void relayMessagesReadBackTheSameOnBothSides();
    void framerSeparatesMessages_data();
    void framerSeparatesMessages();
    void framerNeverHoldsMoreThanItsLimit();
};

void WireFormatTest::decodesWhatAServerSends_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cons with a bar empties the list") << QByteArray("cons|") << "cons []";
    QTest::newRow("cons alone empties the list") << QByteArray("cons") << "cons []";
    QTest::newRow("cons ending in a bar lists all") << QByteArray("cons|A|B|") << "cons [A, B]";
    QTest::newRow("the last field is never a name") << QByteArray("cons|A|B") << "cons [A]";
    QTest::newRow("an empty name is kept") << QByteArray("cons|A||B|") << "cons [A, , B]";
    QTest::newRow("text") << QByteArray("text|A|hello") << "text A: hello";
    QTest::newRow("text with an empty message") << QByteArray("text|A|") << "text A: ";
    QTest::newRow("extra fields ignored") << QByteArray("text|A|hello|there|x") << "text A: hello";
    QTest::newRow("UTF-8 passes through")
        << QStringLiteral("text|Zoë|héllo ✓").toUtf8() << QStringLiteral("text Zoë: héllo ✓");
    QTest::newRow("markup is only text")
        << QByteArray("text|<b>A</b>|<i>x</i>") << "text <b>A</b>: <i>x</i>";
    QTest::newRow("CONS in capitals") << QByteArray("CONS|A|") << "ignored";
    QTest::newRow("Text in mixed case") << QByteArray("Text|A|hi") << "ignored";
    QTest::newRow("text with two fields") << QByteArray("text|A") << "ignored";
    QTest::newRow("text alone") << QByteArray("text") << "ignored";
    QTest::newRow("a client's command") << QByteArray("name|A") << "ignored";
    QTest::newRow("empty") << QByteArray("") << "ignored";
    QTest::newRow("leading bar") << QByteArray("|text|A|hi") << "ignored";
}

void WireFormatTest::decodesWhatAServerSends() {
    QFETCH(QByteArray, message);
    QFETCH(QString, expected);
    QCOMPARE(described(wire::decode(bytes(message))), expected);
}

void WireFormatTest::encodesWhatAClientSends() {
    QCOMPARE(wire::encodeName("Guest"), "name|Guest"s);
    QCOMPARE(wire::encodeName(""), "name|"s);
    QCOMPARE(wire::encodeText("hello"), "text|hello"s);
    QCOMPARE(wire::encodeText(""), "text|"s);
    // No escaping: a bar goes out as it is.
    QCOMPARE(wire::encodeText("a|b"), "text|a|b"s);
}

void WireFormatTest::relayMessagesReadBackTheSameOnBothSides() {
    QCOMPARE(wire::encodeCons({}), "cons|"s);
    QCOMPARE(wire::encodeCons({"A", "B"}), "cons|A|B|"s);
    QCOMPARE(wire::decode(wire::encodeCons({"A", "", "B"})),
             wire::ServerMessage(wire::Cons{{"A", "", "B"}}));
    QCOMPARE(wire::encodeRelayedText("A", "hi"), "text|A|hi|"s);
    QCOMPARE(wire::decode(wire::encodeRelayedText("A", "")),
             wire::ServerMessage(wire::Text{"A", ""}));

    QCOMPARE(wire::decodeFromClient(wire::encodeName("Ann")),
             wire::ClientMessage(wire::Name{"Ann"}));
    QCOMPARE(wire::decodeFromClient("name|"), wire::ClientMessage(wire::Name{""}));
    QCOMPARE(wire::decodeFromClient("text|hi|more"), wire::ClientMessage(wire::Say{"hi"}));
    QCOMPARE(wire::decodeFromClient("text|"), wire::ClientMessage(wire::Say{""}));
    for (const char* ignored : {"name", "text", "Name|A", "cons|A|", ""})
        QVERIFY2(std::holds_alternative<wire::Ignored>(wire::decodeFromClient(ignored)), ignored);
}

void WireFormatTest::framerSeparatesMessages_data() {
    QTest::addColumn<QByteArrayList>("arrivals");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QByteArrayList>("atEnd");
    QTest::newRow("classic: one arrival, one message")
        << QByteArrayList{"cons|A|", "text|A|hi"} << QByteArrayList{"cons|A|", "text|A|hi"}
        << QByteArrayList{};
    QTest::newRow("classic: a line feed inside stays")
        << QByteArrayList{"text|A|one\ntwo"} << QByteArrayList{"text|A|one\ntwo"}
        << QByteArrayList{};
    QTest::newRow("framed: joined messages come apart")
        << QByteArrayList{"cons|A|B|\ntext|A|hi|\n"} << QByteArrayList{"cons|A|B|", "text|A|hi|"}
        << QByteArrayList{};
    QTest::newRow("framed: a cut message waits for its end")
        << QByteArrayList{"cons|A|\n", "text|A|h", "i|\ntext|B|", "yo|\n"}
        << QByteArrayList{"cons|A|", "text|A|hi|", "text|B|yo|"} << QByteArrayList{};
    QTest::newRow("framed: CR LF and empty lines")
        << QByteArrayList{"name|Bob\r\n", "\r\n\n", "text|hi\r\n"}
        << QByteArrayList{"name|Bob", "text|hi"} << QByteArrayList{};
    QTest::newRow("framed: an unended message is delivered when the connection ends")
        << QByteArrayList{"text|A|hi|\n", "text|A|bye"} << QByteArrayList{"text|A|hi|"}
        << QByteArrayList{"text|A|bye"};
}

void WireFormatTest::framerSeparatesMessages() {
    QFETCH(QByteArrayList, arrivals);
    QFETCH(QByteArrayList, messages);
    QFETCH(QByteArrayList, atEnd);
    wire::MessageFramer framer;
    QByteArrayList received;
    for (const QByteArray& arrival : std::as_const(arrivals))
        for (const std::string& message : framer.takeArrival(bytes(arrival)))
            received << QByteArray::fromStdString(message);
    QCOMPARE(received, messages);
    QByteArrayList ended;
    for (const std::string& message : framer.takeEnd())
        ended << QByteArray::fromStdString(message);
    QCOMPARE(ended, atEnd);

    // A new connection starts afresh: classic again, nothing left over.
    framer.reset();
    QVERIFY(!framer.lineFramed());
    QCOMPARE(framer.takeArrival("text|A|x"), std::vector<std::string>{"text|A|x"});
}

void WireFormatTest::framerNeverHoldsMoreThanItsLimit() {
    wire::MessageFramer framer;
    QCOMPARE(framer.takeArrival("cons|\n").size(), 1U);
    const std::string endless(wire::MessageFramer::maximumPendingBytes + 1, 'x');
    QCOMPARE(framer.takeArrival(endless), std::vector<std::string>{endless});
    QVERIFY(framer.takeEnd().empty());
}

QTEST_GUILESS_MAIN(WireFormatTest)
#include "tst_wireformat.moc"
