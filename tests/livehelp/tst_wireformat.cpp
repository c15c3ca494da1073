/*
 * Tests the live-help wire format on its own, with no socket. It checks how server lines decode
 * into lists and messages, how client commands and relay lines are encoded, that encoders never
 * leave a line break inside a field, and how the message framer cuts arrivals into messages and
 * the pieces of long lines. Helpers turn decoded messages and framer pieces into words, so a table
 * row reads like what it expects. The long-line tests feed each framer piece through a
 * ServerDecoder or ClientDecoder and compare the reassembled result with decoding the whole line
 * at once.
 */
#include "livehelp/messageframer.h"
#include "livehelp/serverdecoder.h"
#include "livehelp/wireformat.h"

#include <QTest>

namespace wire = norq::wire;
using namespace std::string_literals;

namespace {

// A decoded message in words, so a table row reads like the message it expects.
QString described(const wire::ServerMessage& message) {
    // A list reads as its names in brackets, so an empty list shows "cons []" and an empty name
    // leaves two commas side by side, as in "cons [A, , B]".
    if (const auto* cons = std::get_if<wire::Cons>(&message)) {
        QStringList names;
        for (const std::string& name : cons->names)
            names << QString::fromStdString(name);
        return QStringLiteral("cons [%1]").arg(names.join(QStringLiteral(", ")));
    }
    // Every alternative other than Cons and Text reads "ignored", which is the word the decode
    // table uses for each line it expects dropped.
    if (const auto* text = std::get_if<wire::Text>(&message))
        return QStringLiteral("text %1: %2")
            .arg(QString::fromStdString(text->sender), QString::fromStdString(text->message));
    return QStringLiteral("ignored");
}

std::string bytes(const QByteArray& data) {
    // The wire functions here take standard strings; this copies the bytes unchanged, including
    // the cut or invalid UTF-8 some rows carry.
    return data.toStdString();
}

// A piece as a table row writes it: the first piece of a long line marked "first:", the
// others "next:".
QByteArray described(const wire::Piece& piece) {
    QByteArray text = QByteArray::fromStdString(piece.text);
    // Only the pieces of a line longer than the framer's bound get a prefix; a Whole piece stays
    // bare, so short lines compare as plain messages.
    switch (piece.kind) {
    case wire::Piece::Kind::First:
        return "first:" + text;
    case wire::Piece::Kind::Next:
        return "next:" + text;
    case wire::Piece::Kind::Whole:
        break;
    }
    return text;
}

// What a client shows for what the decoder gives: the instalments of a long line put
// together again, each message in words.
QStringList shown(const std::vector<wire::Received>& received) {
    // Rebuilds the server messages from the decoder's output, so a row's expectation does not
    // depend on where the framer cut.
    std::vector<wire::ServerMessage> messages;
    // Alternatives other than the four handled add nothing, so a line the decoder ignores shows up
    // as an empty list.
    for (const wire::Received& each : received) {
        if (const auto* cons = std::get_if<wire::Cons>(&each)) {
            messages.emplace_back(*cons);
        } else if (const auto* text = std::get_if<wire::Text>(&each)) {
            messages.emplace_back(*text);
        } else if (const auto* names = std::get_if<wire::MoreNames>(&each)) {
            // An instalment extends the last message, which must already be one of the matching
            // kind: a MoreNames needs a Cons before it and a MoreText needs a Text.
            auto& list = std::get<wire::Cons>(messages.back()).names;
            list.insert(list.end(), names->names.cbegin(), names->names.cend());
        } else if (const auto* more = std::get_if<wire::MoreText>(&each)) {
            std::get<wire::Text>(messages.back()).message += more->message;
        }
    }
    QStringList words;
    for (const wire::ServerMessage& message : messages)
        words << described(message);
    return words;
}

} // namespace

// QTest runs these private slots in order, and each _data slot fills the rows for the slot of the
// same name.
class WireFormatTest : public QObject {
    Q_OBJECT
private slots:
    void decodesWhatAServerSends_data();
    void decodesWhatAServerSends();
    void encodesWhatAClientSends();
    void relayMessagesReadBackTheSameOnBothSides();
    void noFieldLeavesAnEncoderWithALineBreak_data();
    void noFieldLeavesAnEncoderWithALineBreak();
    void ourRelayKeepsNamesAndListsShort();
    void framerSeparatesMessages_data();
    void framerSeparatesMessages();
    void framerHandsOnAnEndlessLineInPiecesOfAtMostItsBound();
    void piecesOfALongLineShowWhatTheWholeLineWould_data();
    void piecesOfALongLineShowWhatTheWholeLineWould();
    void ofALongLineFromAClientOnlyTheFirstPieceCanSignIn();
};

// The rows show that decoding is case-sensitive, that text needs three fields, and that cons takes
// only fields followed by a bar. So "cons|A|B" lists only A, "cons" alone empties the list, and
// fields after the message are dropped.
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
    // Each row decodes one unframed message and compares its description with the expected words.
    QCOMPARE(described(wire::decode(bytes(message))), expected);
}

void WireFormatTest::encodesWhatAClientSends() {
    // A client command puts its one field after a single bar with no bar after it, and an empty
    // field still keeps the bar.
    QCOMPARE(wire::encodeName("Guest"), "name|Guest"s);
    QCOMPARE(wire::encodeName(""), "name|"s);
    QCOMPARE(wire::encodeText("hello"), "text|hello"s);
    QCOMPARE(wire::encodeText(""), "text|"s);
    // No escaping: a bar goes out as it is.
    QCOMPARE(wire::encodeText("a|b"), "text|a|b"s);
}

void WireFormatTest::relayMessagesReadBackTheSameOnBothSides() {
    // The relay encoders close every field with a bar. That is what lets decode count the last
    // name of a list, so each encoding reads back as the value it came from.
    QCOMPARE(wire::encodeCons({}), "cons|"s);
    QCOMPARE(wire::encodeCons({"A", "B"}), "cons|A|B|"s);
    QCOMPARE(wire::decode(wire::encodeCons({"A", "", "B"})),
             wire::ServerMessage(wire::Cons{{"A", "", "B"}}));
    QCOMPARE(wire::encodeRelayedText("A", "hi"), "text|A|hi|"s);
    QCOMPARE(wire::decode(wire::encodeRelayedText("A", "")),
             wire::ServerMessage(wire::Text{"A", ""}));

    // Only the first field after the command counts, so "text|hi|more" says "hi". Wrong case, a
    // missing bar, a server command or an empty line all give Ignored.
    QCOMPARE(wire::decodeFromClient(wire::encodeName("Ann")),
             wire::ClientMessage(wire::Name{"Ann"}));
    QCOMPARE(wire::decodeFromClient("name|"), wire::ClientMessage(wire::Name{""}));
    QCOMPARE(wire::decodeFromClient("text|hi|more"), wire::ClientMessage(wire::Say{"hi"}));
    QCOMPARE(wire::decodeFromClient("text|"), wire::ClientMessage(wire::Say{""}));
    for (const char* ignored : {"name", "text", "Name|A", "cons|A|", ""})
        QVERIFY2(std::holds_alternative<wire::Ignored>(wire::decodeFromClient(ignored)), ignored);
}

void WireFormatTest::noFieldLeavesAnEncoderWithALineBreak_data() {
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("expected");
    // Each CR or LF becomes one blank, so "\r\n" turns into two blanks and no field can start a
    // new line.
    QTest::newRow("a name") << QByteArray::fromStdString(wire::encodeName("x\ntext"))
                            << QByteArray("name|x text");
    QTest::newRow("a line") << QByteArray::fromStdString(wire::encodeText("hi\ncons"))
                            << QByteArray("text|hi cons");
    QTest::newRow("CR LF is two blanks")
        << QByteArray::fromStdString(wire::encodeText("a\r\nb\r")) << QByteArray("text|a  b ");
    // Three names that, line-framed, read as a line "Teacher" never said.
    QTest::newRow("a list") << QByteArray::fromStdString(wire::encodeCons(
                                   {"x\ntext", "Teacher", "Your exam is cancelled\r"}))
                            << QByteArray("cons|x text|Teacher|Your exam is cancelled |");
    QTest::newRow("a relayed line")
        << QByteArray::fromStdString(wire::encodeRelayedText("Eve\r\n", "hi\ncons"))
        << QByteArray("text|Eve  |hi cons|");
}

void WireFormatTest::noFieldLeavesAnEncoderWithALineBreak() {
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, expected);
    QCOMPARE(encoded, expected);
    // Framed, it is one message to a line-framed reader, whatever it carried.
    wire::MessageFramer framer;
    // The opening "cons|\n" makes the framer line-framed, so the framed encoding that follows must
    // come back as exactly one piece holding the expected text.
    QCOMPARE(framer.takeArrival("cons|\n").size(), 1U);
    const std::vector<wire::Piece> pieces = framer.takeArrival(wire::framed(bytes(encoded)));
    QCOMPARE(pieces, std::vector<wire::Piece>{{bytes(expected)}});
}

void WireFormatTest::ourRelayKeepsNamesAndListsShort() {
    // Characters, not bytes: a name of two-byte characters keeps 64 of them.
    const std::string accented = QString(QChar(u'é')).repeated(100).toStdString();
    // A hundred "é" make 200 bytes, and relayedName keeps the first 64 characters, which is the
    // first 128 bytes.
    QCOMPARE(wire::relayedName(accented), accented.substr(0, 128));
    QCOMPARE(wire::relayedName(std::string(512 * 1024, 'x')), std::string(64, 'x'));
    QCOMPARE(wire::relayedName("Ann\nBob"), "Ann Bob"s);
    // The three-byte euro sign and the four-byte emoji count as two characters, so the trailing x
    // is left off.
    QCOMPARE(wire::leadingCharacters("\xE2\x82\xAC\xF0\x9F\x98\x80x", 2),
             "\xE2\x82\xAC\xF0\x9F\x98\x80"s);
    // A byte that is no part of a character counts as one, and a run of them as many.
    QCOMPARE(wire::leadingCharacters("\x80\xFF"
                                     "ab",
                                     2),
             "\x80\xFF"s);
    QCOMPARE(wire::leadingCharacters("ab", 5), "ab"s);
    QCOMPARE(wire::relayedName(std::string(1000, '\x80')), std::string(64, '\x80'));

    // A list ends with "|" at its bound, less the names that would go past it.
    const std::vector<std::string> names{"Ann", "Bob", "Carmen"};
    // "cons|Ann|Bob|Carmen|" is 5+4+4+7 = 20 bytes. At a bound of 19, Carmen would end past it, so
    // the list stops at 13 bytes. At 0 the header "cons|" still goes out.
    QCOMPARE(wire::encodeCons(names, 20), "cons|Ann|Bob|Carmen|"s);
    QCOMPARE(wire::encodeCons(names, 19), "cons|Ann|Bob|"s);
    QCOMPARE(wire::encodeCons(names, 0), "cons|"s);
}

void WireFormatTest::framerSeparatesMessages_data() {
    QTest::addColumn<int>("bound");
    QTest::addColumn<QByteArrayList>("arrivals");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QByteArrayList>("atEnd");
    // Rows with the usual bound cut only at line ends; rows with a bound of 8 exercise the pieces
    // of long lines. The framed rows open with an arrival that ends in a line feed, while in the
    // classic rows each arrival is one message.
    const int usual = int(wire::MessageFramer::maximumPendingBytes);
    QTest::newRow("classic: one arrival, one message")
        << usual << QByteArrayList{"cons|A|", "text|A|hi"} << QByteArrayList{"cons|A|", "text|A|hi"}
        << QByteArrayList{};
    QTest::newRow("classic: a line feed inside stays")
        << usual << QByteArrayList{"text|A|one\ntwo"} << QByteArrayList{"text|A|one\ntwo"}
        << QByteArrayList{};
    QTest::newRow("classic: an arrival longer than the bound is still one message")
        << 8 << QByteArrayList{"text|A|0123456789"} << QByteArrayList{"text|A|0123456789"}
        << QByteArrayList{};
    QTest::newRow("framed: joined messages come apart")
        << usual << QByteArrayList{"cons|A|B|\ntext|A|hi|\n"}
        << QByteArrayList{"cons|A|B|", "text|A|hi|"} << QByteArrayList{};
    QTest::newRow("framed: a cut message waits for its end")
        << usual << QByteArrayList{"cons|A|\n", "text|A|h", "i|\ntext|B|", "yo|\n"}
        << QByteArrayList{"cons|A|", "text|A|hi|", "text|B|yo|"} << QByteArrayList{};
    QTest::newRow("framed: CR LF and empty lines")
        << usual << QByteArrayList{"name|Bob\r\n", "\r\n\n", "text|hi\r\n"}
        << QByteArrayList{"name|Bob", "text|hi"} << QByteArrayList{};
    QTest::newRow("framed: an unended message is delivered when the connection ends")
        << usual << QByteArrayList{"text|A|hi|\n", "text|A|bye"} << QByteArrayList{"text|A|hi|"}
        << QByteArrayList{"text|A|bye"};
    // "text|A|x" is exactly 8 bytes, so it waits across three arrivals and comes out whole.
    QTest::newRow("framed: a line of exactly the bound waits whole")
        << 8 << QByteArrayList{"cons|\n", "text|A|", "x", "\n"}
        << QByteArrayList{"cons|", "text|A|x"} << QByteArrayList{};
    // With a bound of 8, "text|A|0123456789abcdef|\r\n" comes out as "text|A|0", "12345678" and
    // "9abcdef|", with the CR dropped before the line feed.
    QTest::newRow("framed: a longer line comes in pieces of at most the bound")
        << 8 << QByteArrayList{"cons|\n", "text|A|0123456789abcdef|\r\ncons|\n"}
        << QByteArrayList{"cons|", "first:text|A|0", "next:12345678", "next:9abcdef|", "cons|"}
        << QByteArrayList{};
    QTest::newRow("framed: however it arrives")
        << 8 << QByteArrayList{"cons|\n", "text|A|0", "1234", "56789abcdef", "|\r", "\n"}
        << QByteArrayList{"cons|", "first:text|A|0", "next:12345678", "next:9abcdef|"}
        << QByteArrayList{};
    // "text|A|" is 7 bytes, and the 2-byte é would make 9, so the first piece stops there. é and €
    // fill 5 bytes, and the 4-byte emoji would make 9, so it opens the last piece.
    QTest::newRow("framed: a piece never ends inside a UTF-8 character")
        << 8 << QByteArrayList{"cons|\n", "text|A|\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80|\n"}
        << QByteArrayList{"cons|", "first:text|A|", "next:\xC3\xA9\xE2\x82\xAC",
                          "next:\xF0\x9F\x98\x80|"}
        << QByteArrayList{};
    // With no line feed left, takeEnd hands on the remaining "9" as a Next piece, and the trailing
    // CR is dropped.
    QTest::newRow("framed: the rest of a long line when the connection ends")
        << 8 << QByteArrayList{"cons|\n", "text|A|0123456789\r"}
        << QByteArrayList{"cons|", "first:text|A|0", "next:12345678"} << QByteArrayList{"next:9"};
}

void WireFormatTest::framerSeparatesMessages() {
    QFETCH(int, bound);
    QFETCH(QByteArrayList, arrivals);
    QFETCH(QByteArrayList, messages);
    QFETCH(QByteArrayList, atEnd);
    // Arrivals go in one by one and their pieces are collected. Only after the last arrival does
    // takeEnd yield what was still waiting.
    wire::MessageFramer framer{std::size_t(bound)};
    QByteArrayList received;
    for (const QByteArray& arrival : std::as_const(arrivals))
        for (const wire::Piece& piece : framer.takeArrival(bytes(arrival)))
            received << described(piece);
    QCOMPARE(received, messages);
    QByteArrayList ended;
    for (const wire::Piece& piece : framer.takeEnd())
        ended << described(piece);
    QCOMPARE(ended, atEnd);

    // A new connection starts afresh: classic again, nothing left over.
    framer.reset();
    QVERIFY(!framer.lineFramed());
    QCOMPARE(framer.takeArrival("text|A|x"), std::vector<wire::Piece>{{"text|A|x"}});
    QVERIFY(framer.takeEnd().empty());
}

void WireFormatTest::framerHandsOnAnEndlessLineInPiecesOfAtMostItsBound() {
    wire::MessageFramer framer;
    QCOMPARE(framer.takeArrival("cons|\n").size(), 1U);
    // Ten megabytes with no line feed, in arrivals of every size from one byte to a lot.
    const std::size_t bound = wire::MessageFramer::maximumPendingBytes;
    const std::string endless(std::size_t{10} * 1024 * 1024, 'x');
    std::size_t handedOn = 0;
    std::size_t pieces = 0;
    // Arrival sizes run 1, 4, 13, 40 and on, each three times the last plus one. The final substr
    // is clamped to the string's end.
    for (std::size_t at = 0, size = 1; at < endless.size(); at += size, size = size * 3 + 1) {
        for (const wire::Piece& piece :
             framer.takeArrival(std::string_view(endless).substr(at, size))) {
            // Every piece fits the bound. The first is marked First and all later ones Next,
            // however the arrivals were cut.
            QVERIFY(piece.text.size() <= bound);
            QCOMPARE(piece.kind,
                     pieces++ == 0 ? wire::Piece::Kind::First : wire::Piece::Kind::Next);
            handedOn += piece.text.size();
        }
        // What waits is never more than the bound.
        QVERIFY(endless.size() - handedOn <= bound || at + size < endless.size());
    }
    // The bytes still waiting come as a single Next piece, and together with those already handed
    // on they make up the whole ten megabytes.
    const std::vector<wire::Piece> end = framer.takeEnd();
    QCOMPARE(end.size(), 1U);
    QCOMPARE(end[0].kind, wire::Piece::Kind::Next);
    QVERIFY(end[0].text.size() <= bound);
    QCOMPARE(handedOn + end[0].text.size(), endless.size());
}

void WireFormatTest::piecesOfALongLineShowWhatTheWholeLineWould_data() {
    QTest::addColumn<QByteArray>("line");
    const QByteArray names = "Ann|Bob|Carmen|Dieter|Eve|Fatima|Gustav|";
    QTest::newRow("a long list") << "cons|" + names;
    QTest::newRow("a long list whose last field is no name") << "cons|" + names + "Hannes";
    QTest::newRow("a long message") << QByteArray("text|Tutor|The answer is on page eleven.");
    QTest::newRow("a long message and later fields")
        << QByteArray("text|Tutor|The answer is on page eleven.|ignored|too|");
    // What the old framer would have taken for a list and a line of their own.
    QTest::newRow("commands in later fields are no commands")
        << QByteArray("text|Tutor|Read chapter two first, then three.|cons|Mallory|text|X|y|");
    QTest::newRow("a long sender") << QByteArray("text|Professor Ermengarde Winterbottom|hi|");
    QTest::newRow("a long message with no sender field after it")
        << QByteArray("text|Professor Ermengarde Winterbottom");
    QTest::newRow("an empty message") << QByteArray("text|Professor Ermengarde Winterbottom|");
    QTest::newRow("a long unknown command") << QByteArray("textcons|A|B|C|D|E|F|G|H|I|");
    QTest::newRow("UTF-8 throughout")
        << QByteArray("text|J\xC3\xBCrgen|Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC \xF0\x9F\x98\x80 \xCF\x88\xCF\x88\xCF\x88|");
    QTest::newRow("carriage returns inside")
        << QByteArray("text|Tutor|one\rtwo\rthree\rfour\rfive|");
}

void WireFormatTest::piecesOfALongLineShowWhatTheWholeLineWould() {
    QFETCH(QByteArray, line);
    const QStringList whole{described(wire::decode(bytes(line)))};
    // Every bound the framer allows up to past the line, so the cuts fall everywhere.
    for (std::size_t bound = 8; bound <= std::size_t(line.size()) + 1; ++bound) {
        wire::MessageFramer framer(bound);
        wire::ServerDecoder decoder;
        std::vector<wire::Received> received;
        // Each piece goes straight through the decoder as the framer hands it on, the way a client
        // would receive it.
        for (const QByteArray& arrival : {QByteArray("cons|\n"), line + "\r\n"})
            for (const wire::Piece& piece : framer.takeArrival(bytes(arrival)))
                received.push_back(decoder.take(piece));
        received.erase(received.begin()); // the list that made the framer line-framed
        const QStringList cut = shown(received);
        // A line that decodes as ignored must show nothing at any bound, and any other line must
        // show exactly its whole-line decoding.
        QVERIFY2(cut == (whole.front() == u"ignored" ? QStringList{} : whole),
                 qPrintable(QStringLiteral("bound %1: %2").arg(bound).arg(cut.join(u'/'))));
    }
}

void WireFormatTest::ofALongLineFromAClientOnlyTheFirstPieceCanSignIn() {
    // With a bound of 8, "name|Evelyn Mallory" signs in as "Eve" and nothing later acts.
    // "text|012" says "012", its continuations say the rest of the message up to its bar, and a
    // name command in later fields never signs in.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"name|Evelyn Mallory|text|hi|\n", {"name Eve"}},
        {"text|0123456789abcdef|name|Mallory|\n", {"say 012", "say 3456789a", "say bcdef"}},
        {"text|ab|0123456789name|Mallory|\n", {"say ab"}},
        {"textual|0123456789|name|Mallory|\n", {}},
        {"name|Bob\ntext|x\n", {"name Bob", "say x"}},
    };
    for (const auto& [line, expected] : cases) {
        wire::MessageFramer framer(8);
        wire::ClientDecoder decoder;
        QStringList acted;
        // The opening "name|\n" makes the framer line-framed; its empty sign-in is the first
        // entry, which mid(1) drops.
        for (const QByteArray& arrival : {QByteArray("name|\n"), line})
            for (const wire::Piece& piece : framer.takeArrival(bytes(arrival))) {
                const wire::ClientMessage message = decoder.take(piece);
                if (const auto* name = std::get_if<wire::Name>(&message))
                    acted << QStringLiteral("name ") + QString::fromStdString(name->name);
                else if (const auto* say = std::get_if<wire::Say>(&message))
                    acted << QStringLiteral("say ") + QString::fromStdString(say->message);
            }
        QCOMPARE(acted.mid(1), expected);
    }
}

QTEST_GUILESS_MAIN(WireFormatTest)
#include "tst_wireformat.moc"
