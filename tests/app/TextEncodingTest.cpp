/*
 * Tests encoding detection, conversion and line-break handling through data-driven Qt test slots:
 * each _data slot fills rows that its paired slot fetches and checks. Encodings are named by their
 * integer menu tags and turned into TTextEncoding pointers by EncodingById, so a detected or
 * expected encoding compares by pointer identity. Beyond single rows, it checks that ANSI keeps
 * every byte value, that a big-endian file writes back byte for byte, and that the ANSI encoder's
 * UTF-8 paths agree with its QString paths.
 */
#include "base/EncodingDetector.h"
#include "base/AnsiEncoding.h"
#include "base/Encodings.h"
#include "app/LineBreaks.h"
#include "base/TextEncoding.h"
#include "base/UTF8EncodingNoBOM.h"
#include "base/UTF8Validator.h"
#include "tests/common/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TLineBreak)

namespace {
// Rows name encodings by menu tag; these two stand for "none" and the one
// encoding without a tag.
constexpr int NoEncoding = 0;
constexpr int BigEndianId = 100;

// Tag 0 gives a null pointer, which the forced column uses for "let the detector choose", and 100
// gives the big-endian encoding. Every other number goes to FromTag, whose tags 1 to 6 are checked
// in namesAndTags.
const TTextEncoding* EncodingById(int id)
{
    if (id == NoEncoding)
        return nullptr;
    return id == BigEndianId ? TEncodings::BigEndianUnicode() : TEncodings::FromTag(id);
}

// Not QString::fromUtf16, which drops a leading U+FEFF.
QString Utf16(const char16_t* text)
{
    // QStringView keeps every code unit, a leading U+FEFF included, which the forced rows need in
    // order to show a kept mark.
    return QStringView(text).toString();
}
} // namespace

class TTextEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    void utf8Test_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("passes");

        // IsUTF8 answers whether the bytes prove UTF-8, so text with no multi-byte sequence at
        // all, empty or plain ASCII, does not pass.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("plain ASCII") << QByteArray("plain text\r\n") << false;
        QTest::newRow("C2 80") << QByteArray("\xC2\x80") << true;
        QTest::newRow("DF BF") << QByteArray("\xDF\xBF") << true;
        QTest::newRow("C0 80 overlong") << QByteArray("\xC0\x80") << false;
        QTest::newRow("C1 BF overlong") << QByteArray("\xC1\xBF") << false;
        QTest::newRow("lone continuation 80") << QByteArray("a\x80") << false;
        QTest::newRow("lone continuation BF") << QByteArray("\xBF") << false;
        QTest::newRow("C3 then ASCII") << QByteArray("\xC3" "A") << false;
        QTest::newRow("C3 then C0") << QByteArray("\xC3\xC0") << false;
        QTest::newRow("C3 cut short") << QByteArray("a\xC3") << false;
        QTest::newRow("E0 A0 80") << QByteArray("\xE0\xA0\x80") << true;
        QTest::newRow("E0 9F BF overlong") << QByteArray("\xE0\x9F\xBF") << false;
        QTest::newRow("E1 80 80") << QByteArray("\xE1\x80\x80") << true;
        QTest::newRow("EF BF BF") << QByteArray("\xEF\xBF\xBF") << true;
        // Encoded surrogates pass, so this check is looser than strict UTF-8.
        QTest::newRow("ED A0 80 surrogate") << QByteArray("\xED\xA0\x80") << true;
        QTest::newRow("ED BF BF surrogate") << QByteArray("\xED\xBF\xBF") << true;
        QTest::newRow("E1 80 then ASCII") << QByteArray("\xE1\x80" "A") << false;
        QTest::newRow("E1 80 cut short") << QByteArray("\xE1\x80") << false;
        QTest::newRow("F0 90 80 80") << QByteArray("\xF0\x90\x80\x80") << true;
        QTest::newRow("F0 8F BF BF overlong") << QByteArray("\xF0\x8F\xBF\xBF") << false;
        QTest::newRow("F1 80 80 80") << QByteArray("\xF1\x80\x80\x80") << true;
        QTest::newRow("F3 BF BF BF") << QByteArray("\xF3\xBF\xBF\xBF") << true;
        QTest::newRow("F4 8F BF BF") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("F4 90 80 80 too high") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("F0 90 80 then ASCII") << QByteArray("\xF0\x90\x80" "A") << false;
        QTest::newRow("F0 90 80 cut short") << QByteArray("\xF0\x90\x80") << false;
        QTest::newRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << false;
        QTest::newRow("FF lead") << QByteArray("\xFF") << false;
        // Bytes on either side of the eight-byte ASCII skip.
        QTest::newRow("valid after ASCII run") << QByteArray("abcdefghijklmnopq\xC3\xA9xyz") << true;
        // A valid pair sits before the skip and a lone E9 sits after eleven more ASCII bytes, so
        // the error lies past a skipped run.
        QTest::newRow("invalid after ASCII run") << QByteArray("abcdefgh\xC3\xA9" "abcdefghijk\xE9") << false;
    }

    void utf8Test()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, passes);
        QCOMPARE(TUTF8Validator::IsUTF8(bytes), passes);
    }

    void detect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("forced");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");

        // The last column is the tag the detector should pick: UTF-8 (NB) for UTF-8 without a
        // mark, and ANSI for anything else without a mark.
        QTest::newRow("UTF-8 without mark") << QByteArray("\xC3\xA9") << NoEncoding << Utf16(u"é") << 2;
        QTest::newRow("ANSI byte") << QByteArray("\xE9") << NoEncoding << Utf16(u"é") << 5;
        QTest::newRow("plain ASCII") << QByteArray("plain") << NoEncoding << Utf16(u"plain") << 5;
        // Empty input and pure ASCII settle on ANSI, as the validator rows above lead to.
        QTest::newRow("empty") << QByteArray() << NoEncoding << QString() << 5;
        // These bytes are no valid UTF-8, so they fall to ANSI, which still maps each byte to one
        // character.
        QTest::newRow("ANSI undefined bytes")
            << QByteArray("\x80\x81\x8D\x8F\x90\x9D") << NoEncoding << Utf16(u"€\u0081\u008D\u008F\u0090\u009D") << 5;
        // C3 81 holds a byte windows-1252 leaves undefined and is still UTF-8.
        QTest::newRow("UTF-8 through undefined ANSI byte") << QByteArray("\xC3\x81") << NoEncoding << Utf16(u"Á") << 2;
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xC3\xA9") << NoEncoding << Utf16(u"é") << 1;
        // A mark with nothing after it still picks UTF-8 and yields empty text.
        QTest::newRow("UTF-8 mark alone") << QByteArray("\xEF\xBB\xBF") << NoEncoding << QString() << 1;
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE\xE9\x00", 4) << NoEncoding << Utf16(u"é") << 4;
        QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\x00\xE9", 4) << NoEncoding << Utf16(u"é")
                                        << BigEndianId;

        // A forced encoding skips detection. UTF-8 (NB) keeps a leading mark as a U+FEFF
        // character, while UTF-8 and Unicode strip their own mark.
        QTest::newRow("forced UTF-8 (NB) keeps mark")
            << QByteArray("\xEF\xBB\xBF" "a") << 2 << Utf16(u"\uFEFFa") << 2;
        QTest::newRow("forced UTF-8 skips mark") << QByteArray("\xEF\xBB\xBF" "a") << 1 << Utf16(u"a") << 1;
        QTest::newRow("forced UTF-8 without mark") << QByteArray("a") << 1 << Utf16(u"a") << 1;
        QTest::newRow("forced Unicode skips mark") << QByteArray("\xFF\xFE" "a\0", 4) << 4 << Utf16(u"a") << 4;
        // Three bytes leave a trailing half unit, which decodes to one U+FFFD.
        QTest::newRow("forced Unicode odd length") << QByteArray("A\0B", 3) << 4 << Utf16(u"A\uFFFD") << 4;
        // Forced ANSI reads the UTF-8 mark as three ordinary characters, and it does not upgrade
        // valid UTF-8 either.
        QTest::newRow("forced ANSI reads other mark")
            << QByteArray("\xEF\xBB\xBF" "a") << 5 << Utf16(u"ï»¿a") << 5;
        QTest::newRow("forced ANSI is not upgraded") << QByteArray("\xC3\xA9") << 5 << Utf16(u"Ã©") << 5;
        // Forced ASCII turns each byte above 0x7F into U+FFFD.
        QTest::newRow("forced ASCII") << QByteArray("a\xE9") << 6 << Utf16(u"a\uFFFD") << 6;
        QTest::newRow("forced UTF-7") << QByteArray("Hi Mom -+Jjo--!") << 3 << Utf16(u"Hi Mom -☺-!") << 3;
    }

    void detect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, forced);
        QFETCH(QString, text);
        QFETCH(int, encoding);

        // Both the decoder's choice and the expected tag go through EncodingById, so the second
        // compare matches by pointer.
        const TDecodedText decoded = TEncodingDetector::Decode(bytes, EncodingById(forced));
        QCOMPARE(decoded.Text, text);
        QCOMPARE(decoded.Encoding, EncodingById(encoding));
    }

    // Detection runs the UTF-8 test on the bytes rather than on the ANSI text
    // encoded back; that is the same only while every byte survives the trip.
    void ansiRoundTripsEveryByte()
    {
        // Holds the byte values 0 to 255 in order.
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        const QString text = TEncodings::ANSI()->Decode(bytes);
        // Decoding gives one character per byte, and encoding them back gives the same 256 bytes.
        QCOMPARE(text.size(), 256);
        QCOMPARE(TEncodings::ANSI()->Encode(text), bytes);
    }

    void bigEndianFileSavesBackAsItCame()
    {
        // The expected text shows that the ten bytes hold a mark and three characters, the last
        // one a surrogate pair. Writing back must reproduce every byte, the mark included.
        const QByteArray file("\xFE\xFF\x00\xE9\x00\x0A\xD8\x3D\xDE\x00", 10);
        const TDecodedText decoded = TEncodingDetector::Decode(file);
        QCOMPARE(decoded.Text, Utf16(u"é\n😀"));
        QCOMPARE(TEncodings::Name(decoded.Encoding), QStringLiteral("UTF-8 (NB)"));
        QCOMPARE(decoded.Encoding->Encode(decoded.Text), file);
    }

    void encode_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lossless");

        // Each row gives an encoder's output and whether CanHold calls the text lossless. When it
        // is lossless, decoding the bytes must give the text back.
        QTest::newRow("ASCII replaces non-ASCII") << 6 << Utf16(u"aé") << QByteArray("a?") << false;
        // The emoji is two code units in the QString but becomes a single '?'.
        QTest::newRow("ASCII pair is one character") << 6 << Utf16(u"😀.") << QByteArray("?.") << false;
        QTest::newRow("UTF-8 writes mark") << 1 << Utf16(u"é") << QByteArray("\xEF\xBB\xBF\xC3\xA9") << true;
        // UTF-8 writes its mark even for empty text.
        QTest::newRow("UTF-8 empty text") << 1 << QString() << QByteArray("\xEF\xBB\xBF") << true;
        QTest::newRow("UTF-8 (NB) no mark") << 2 << Utf16(u"é😀") << QByteArray("\xC3\xA9\xF0\x9F\x98\x80") << true;
        QTest::newRow("Unicode writes FF FE") << 4 << Utf16(u"é") << QByteArray("\xFF\xFE\xE9\x00", 4) << true;
        QTest::newRow("UTF-16 BE writes FE FF") << BigEndianId << Utf16(u"é") << QByteArray("\xFE\xFF\x00\xE9", 4)
                                                << true;
        QTest::newRow("UTF-7 RFC example") << 3 << Utf16(u"Hi Mom -☺-!") << QByteArray("Hi Mom -+Jjo--!") << true;
        QTest::newRow("UTF-7 CJK") << 3 << Utf16(u"日本語") << QByteArray("+ZeVnLIqe-") << true;
        QTest::newRow("ANSI") << 5 << Utf16(u"é€") << QByteArray("\xE9\x80") << true;
        // The ā and the emoji each become one '?', giving three bytes for three characters.
        QTest::newRow("ANSI unmappable") << 5 << Utf16(u"aā😀") << QByteArray("a??") << false;
    }

    void encode()
    {
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lossless);

        const TTextEncoding* target = EncodingById(encoding);
        QCOMPARE(target->Encode(text), bytes);
        // CanHold takes the UTF-8 form of the text, not the QString.
        QCOMPARE(target->CanHold(text.toUtf8()), lossless);
        if (lossless)
            QCOMPARE(target->Decode(QByteArrayView(bytes).sliced(target->Preamble().size())), text);
    }

    void namesAndTags()
    {
        const QStringList names{"UTF-8", "UTF-8 (NB)", "UTF-7", "Unicode", "ANSI", "ASCII"};
        // Tags 1 to 6 map to the six menu names in order.
        for (int tag = 1; tag <= 6; ++tag)
            QCOMPARE(TEncodings::Name(TEncodings::FromTag(tag)), names[tag - 1]);
        // Out-of-range tags such as 0 and 7 fall back to UTF-8 without a mark rather than to null.
        QCOMPARE(TEncodings::FromTag(0), TEncodings::UTF8NoBOM());
        QCOMPARE(TEncodings::FromTag(7), TEncodings::UTF8NoBOM());
        QVERIFY(dynamic_cast<const TUTF8EncodingNoBOM*>(TEncodings::UTF8NoBOM()));
        QVERIFY(TEncodings::UTF8NoBOM()->Preamble().isEmpty());
    }

    void readFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ansi.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The é is the single byte 0xE9 followed by CR LF, which is no UTF-8, so the file must
        // read as ANSI.
        file.write("caf\xE9\r\n");
        file.close();

        const std::optional<TDecodedText> decoded = TEncodingDetector::ReadFile(path, nullptr);
        QVERIFY(decoded);
        QCOMPARE(decoded->Text, Utf16(u"café\r\n"));
        QCOMPARE(decoded->Encoding, TEncodings::ANSI());

        QString error;
        // A missing file gives an empty optional and fills the error string passed as the third
        // argument.
        QVERIFY(!TEncodingDetector::ReadFile(dir.filePath("missing.txt"), nullptr, &error));
        QVERIFY(!error.isEmpty());
    }

    void detectLineBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TLineBreak>("style");

        // Text with no line end defaults to CR LF.
        QTest::newRow("empty") << QString() << TLineBreak::CRLF;
        QTest::newRow("one line") << Utf16(u"a") << TLineBreak::CRLF;
        QTest::newRow("LF") << Utf16(u"a\nb\n") << TLineBreak::LF;
        QTest::newRow("CR") << Utf16(u"a\rb") << TLineBreak::CR;
        QTest::newRow("CR LF") << Utf16(u"a\r\nb") << TLineBreak::CRLF;
        // The kind most line ends have; on a tie, the first one's. A CR alone
        // in LF or CR LF text is text.
        QTest::newRow("LF and a CR") << Utf16(u"a\nb\nc\r") << TLineBreak::LF;
        // Two CR LF against one LF, so CR LF wins.
        QTest::newRow("CR LF and one LF") << Utf16(u"a\r\nb\nc\r\n") << TLineBreak::CRLF;
        QTest::newRow("tie, LF first") << Utf16(u"a\nb\r\n") << TLineBreak::LF;
        // One CR and one LF tie, and the CR comes first.
        QTest::newRow("tie, CR first") << Utf16(u"a\rb\nc") << TLineBreak::CR;
        // U+2028 and the other Unicode breaks are text; most tools see no line end there.
        QTest::newRow("U+2028 is text") << Utf16(u"a\nb\u2028c\n") << TLineBreak::LF;
        // U+2028, U+2029 and NEL are not counted, so the text has no break and falls to CR LF.
        QTest::newRow("only U+2028, U+2029, NEL") << Utf16(u"a\u2028b\u2029c\u0085") << TLineBreak::CRLF;
    }

    void detectLineBreak()
    {
        QFETCH(QString, text);
        QFETCH(TLineBreak, style);
        QCOMPARE(TLineBreaks::Detect(text), style);
    }

    void applyLineBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TLineBreak>("style");
        QTest::addColumn<QString>("result");

        // Holds one CR LF, one LF, one lone CR and one U+2028.
        const QString mixed = Utf16(u"a\r\nb\nc\rd\u2028e");
        // Converting to LF or to CR LF leaves the lone CR and the U+2028 in place. Converting to
        // CR folds both CR LF and LF into CR.
        QTest::newRow("mixed to LF") << mixed << TLineBreak::LF << Utf16(u"a\nb\nc\rd\u2028e");
        QTest::newRow("mixed to CR LF") << mixed << TLineBreak::CRLF << Utf16(u"a\r\nb\r\nc\rd\u2028e");
        QTest::newRow("mixed to CR") << mixed << TLineBreak::CR << Utf16(u"a\rb\rc\rd\u2028e");
        QTest::newRow("U+2028 in LF text kept") << Utf16(u"a\nb\u2028c\n") << TLineBreak::LF
                                                << Utf16(u"a\nb\u2028c\n");
        QTest::newRow("empty lines and last break kept")
            << Utf16(u"\na\n\nb\n") << TLineBreak::CRLF << Utf16(u"\r\na\r\n\r\nb\r\n");
        QTest::newRow("CR LF at the end to CR") << Utf16(u"a\r\n") << TLineBreak::CR << Utf16(u"a\r");
        QTest::newRow("already LF") << Utf16(u"a\nb\n") << TLineBreak::LF << Utf16(u"a\nb\n");
        QTest::newRow("no break") << Utf16(u"abc") << TLineBreak::CRLF << Utf16(u"abc");
    }

    void applyLineBreak()
    {
        QFETCH(QString, text);
        QFETCH(TLineBreak, style);
        QFETCH(QString, result);

        const QString applied = TLineBreaks::Apply(text, style);
        QCOMPARE(applied, result);
        // Saving a big text in its own style must not copy it.
        if (result == text)
            QCOMPARE(applied.constData(), text.constData());
    }

    void ansiFromUtf8MatchesTheConverter()
    {
        QString text;
        // Every code point from U+0001 to U+02FF, then a run of punctuation, an emoji, a CJK
        // character and two C1 controls.
        for (char16_t c = 1; c < 0x300; ++c)
            text += QChar(c);
        text += QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ 😀 中 \u0081\u008D");
        const auto* ansi = static_cast<const TAnsiEncoding*>(TEncodings::ANSI());
        // EncodeUtf8 works on UTF-8 bytes and must yield, for this whole text, the same bytes as
        // Encode on the QString.
        QCOMPARE(ansi->EncodeUtf8(text.toUtf8()), ansi->Encode(text));
        // The check before a save agrees with the encoder on every character,
        // and on bytes that are no UTF-8.
        for (const char32_t c : text.toUcs4()) {
            // toUcs4 gives the emoji as one code point, so its UTF-8 holds all four bytes.
            const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
            // '?' is skipped because it encodes to "?" while still being held.
            if (c != u'?')
                QVERIFY2(ansi->CanHold(utf8) == (ansi->EncodeUtf8(utf8) != "?"), utf8.toHex().constData());
        }
        // A lone continuation byte, a cut two-byte lead and a cut three-byte sequence must all be
        // refused.
        for (const char* malformed : {"\x80", "a\xC3", "\xE6\x97"})
            QVERIFY(!ansi->CanHold(malformed));
    }
};

TOVEL_TEST(TTextEncodingTest)
#include "TextEncodingTest.moc"
