/*
 * Checks the RC4 cipher, its key rules and the hex text around it against published vectors and
 * fixed expected strings. Two kinds of state matter: an Rc4Key is a value whose keystream starts
 * anew on each use, while rc4SetKey() stores one key for the whole process, which rc4Crypt(),
 * rc4EncryptString() and rc4DecryptString() then use. Tests of those calls therefore set the key
 * first, and cleanup() drops it so that nothing carries over to the next test. Refusals are
 * checked by return value and by the exact debug message, announced just before the call that
 * prints it.
 */
#include "crypto/Rc4Key.h"
#include "crypto/hexText.h"
#include "crypto/rc4.h"

#include <QtTest>

#include <vector>

namespace {

// Takes the bytes by value, so apply() works in place on a copy and the caller's data stays as it
// was.
QByteArray crypt(const Rc4Key& key, QByteArray data)
{
    key.apply(data.data(), data.size());
    return data;
}

// Six characters: the first five are the 40-bit key 01 02 03 04 05.
const QString kFortyBitKeyText = QString::fromLatin1("\x01\x02\x03\x04\x05Z");
// The first 16 keystream bytes of that key. Enciphering zeros gives the keystream itself, since
// RC4 only XORs it onto the data.
const QByteArray kFortyBitStream = QByteArray::fromHex("b2396305f03dc027ccc3524a0a1118a8");

} // namespace

class tst_rc4 : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and after each data row. An empty key is refused, and a
    // refusal clears the stored key; encryptStringWithoutKey() relies on that, as it sets no key
    // itself.
    void cleanup() { rc4SetKey(QString()); }

    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two must
    // be renamed together.
    void vectors_data();
    void vectors();
    void keyRule_data();
    void keyRule();
    void keyCharactersAreLatin1();
    void cryptRefusesEmptyBuffer();
    void cryptTwiceRestores();
    void randomKey();
    void encryptString_data();
    void encryptString();
    void encryptStringWithoutKey();
    void asciiLinesAsEveryText();
    void keyOutsideLatin1_data();
    void keyOutsideLatin1();
    void toHex_data();
    void toHex();
    void hexDecoding_data();
    void hexDecoding();
    void hexRoundTrip();
    void fromHexBytesNeedsRoom();
};

void tst_rc4::vectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("RFC 6229 40-bit") << QByteArray::fromHex("0102030405") << QByteArray(32, '\0')
                                     << QByteArray::fromHex("b2396305f03dc027ccc3524a0a1118a8"
                                                            "6982944f18fc82d589c403a47a0d0919");
    QTest::newRow("RFC 6229 128-bit") << QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10") << QByteArray(16, '\0')
                                      << QByteArray::fromHex("9ac7cc9a609d1ef7b2932899cde41b97");
    QTest::newRow("Key/Plaintext") << QByteArray("Key") << QByteArray("Plaintext")
                                   << QByteArray::fromHex("BBF316E8D940AF0AD3");
    QTest::newRow("Wiki/pedia") << QByteArray("Wiki") << QByteArray("pedia") << QByteArray::fromHex("1021BF0420");
}

void tst_rc4::vectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    const Rc4Key k = Rc4Key::fromBytes(key);
    QCOMPARE(crypt(k, plain), cipher);
    // Ties keystream() to apply(): zeros enciphered must equal the raw stream. It also shows that
    // a key keeps no position, as k has already enciphered the plain text once.
    QCOMPARE(k.keystream(plain.size()), crypt(k, QByteArray(plain.size(), '\0')));
}

void tst_rc4::keyRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("5 characters") << QString::fromLatin1("\x01\x02\x03\x04\x05") << false;
    QTest::newRow("6 characters") << kFortyBitKeyText << true;
}

void tst_rc4::keyRule()
{
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    // A key is in place beforehand, so the refused rows prove that a refusal clears the old key
    // instead of leaving it in use.
    rc4SetKey(QStringLiteral("previous key"));
    if (!accepted)
        QTest::ignoreMessage(QtDebugMsg, "RC4: Wrong key length, it must be longer than 5 characters");
    QCOMPARE(rc4SetKey(key), accepted);
    // The whole text comes back, including the last character, which takes no part in the cipher.
    QCOMPARE(rc4GetKey(), accepted ? key : QString());

    QByteArray data(16, '\0');
    if (accepted) {
        // Only the first five characters key the cipher.
        QVERIFY(rc4Crypt(data.data(), data.size()));
        QCOMPARE(data, kFortyBitStream);
    } else {
        QTest::ignoreMessage(QtDebugMsg, "RC4: Failed to encrypt (decrypt), key is empty");
        QVERIFY(!rc4Crypt(data.data(), data.size()));
        // A refused call leaves the buffer untouched.
        QCOMPARE(data, QByteArray(16, '\0'));
    }
}

void tst_rc4::keyCharactersAreLatin1()
{
    // One byte per character; characters beyond Latin-1 become "?".
    const QString latin = QString::fromUtf8("\xc3\xa9t\xc3\xa9 ab!");
    // The text has seven characters and the key six bytes: the final "!" is dropped, as the last
    // character of a key text always is here.
    QCOMPARE(Rc4Key::fromText(latin).keystream(8), Rc4Key::fromBytes(QByteArray("\xe9t\xe9 ab")).keystream(8));
    // The literal is split because the "a" after \xac would otherwise be read as another hex digit
    // of the escape.
    QCOMPARE(Rc4Key::fromText(QString::fromUtf8("\xe2\x82\xac"
                                                "abcde!"))
                 .keystream(8),
             Rc4Key::fromBytes("?abcde").keystream(8));
}

void tst_rc4::cryptRefusesEmptyBuffer()
{
    // With a valid key set, only the buffer or its length can be the reason for the refusal.
    rc4SetKey(kFortyBitKeyText);
    QByteArray data("abc");
    QTest::ignoreMessage(QtDebugMsg, "RC4: Failed to encrypt (decrypt), buffer or its lenngth are empty");
    QVERIFY(!rc4Crypt(nullptr, 3));
    QTest::ignoreMessage(QtDebugMsg, "RC4: Failed to encrypt (decrypt), buffer or its lenngth are empty");
    QVERIFY(!rc4Crypt(data.data(), 0));
    QCOMPARE(data, QByteArray("abc"));
}

void tst_rc4::cryptTwiceRestores()
{
    rc4SetKey(QStringLiteral("password"));
    QByteArray data("some G-code line\n");
    QVERIFY(rc4Crypt(data.data(), data.size()));
    QVERIFY(data != QByteArray("some G-code line\n"));
    // This restores the text only because each rc4Crypt() call starts the keystream from its
    // beginning; a position kept between calls would break it.
    QVERIFY(rc4Crypt(data.data(), data.size()));
    QCOMPARE(data, QByteArray("some G-code line\n"));
}

void tst_rc4::randomKey()
{
    QSet<QString> seen;
    for (int round = 0; round < 200; ++round) {
        rc4GenerateRandomKey();
        const QString key = rc4GetKey();
        QCOMPARE(key.size(), 15);
        for (QChar c : key)
            QVERIFY2(c.unicode() >= 32 && c.unicode() <= 128, qPrintable(key));
        seen.insert(key);
    }
    // Random keys may repeat, so up to nine duplicates in 200 rounds are tolerated; a generator
    // stuck on a few keys still fails.
    QVERIFY(seen.size() > 190);
}

void tst_rc4::encryptString_data()
{
    // The cipher text of the UTF-16LE code units under the key's first 14 characters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii") << QStringLiteral("G1 X10 Y20 E0.5")
                           << QStringLiteral("3465FA5F8855442C8F03B18669BF0FD813EA97DD85D160A2214E6E8CC4EC");
    // Six code units, as the last character is a surrogate pair: 12 bytes, 24 hex digits. Low
    // bytes go first: "G" above is 47 00 and gives 34 65, so the stream starts 73 65, and the euro
    // sign, AC 20, gives DF 45.
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("\xe2\x82\xac \xd0\x96 \xf0\x9f\x98\x80")
                                    << QStringLiteral("DF45EB5FBE513C2C83DB8158");
}

void tst_rc4::encryptString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    rc4SetKey(QStringLiteral("k3y-text-15chrs"));
    bool ok = false;
    const QString hex = rc4EncryptString(text, &ok);
    QVERIFY(ok);
    QCOMPARE(hex, expected);
    // Reset so that the flag must be set by the decryption, not left over from the encryption. An
    // empty text counts as success in both directions.
    ok = false;
    QCOMPARE(rc4DecryptString(hex, &ok), text);
    QVERIFY(ok);
    // Appended behind what the buffer holds, as the G-code writer does.
    QByteArray appended("AB");
    rc4AppendEncrypted(Rc4Key::fromText(rc4GetKey()), text.constData(), text.size(), &appended);
    QCOMPARE(appended, "AB" + expected.toLatin1());
}

void tst_rc4::encryptStringWithoutKey()
{
    // Starts true, the opposite of what is expected, so that a call that never writes the flag
    // fails the test.
    bool ok = true;
    QTest::ignoreMessage(QtDebugMsg, "RC4: Failed to encrypt, key is empty");
    QCOMPARE(rc4EncryptString(QStringLiteral("x"), &ok), QString());
    QVERIFY(!ok);
    ok = true;
    QTest::ignoreMessage(QtDebugMsg, "RC4: Failed to decrypt, key is empty");
    QCOMPARE(rc4DecryptString(QStringLiteral("00AB"), &ok), QString());
    QVERIFY(!ok);
}

void tst_rc4::keyOutsideLatin1_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("enciphers");
    // The last character is U+00FF, the highest that Latin-1 holds.
    QTest::newRow("Latin-1") << QString::fromUtf8("p\xc3\xa4ssw\xc3\xb6rd\xc3\xbf") << true;
    QTest::newRow("outside Latin-1") << QString::fromUtf8("\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c") << false;
    QTest::newRow("mixed") << QString::fromUtf8("pass\xe2\x82\xacword") << false;
}

// Enciphering refuses keys that would turn into "?"; reading keeps the old
// rule, so text enciphered with such a key still reads back.
void tst_rc4::keyOutsideLatin1()
{
    QFETCH(QString, key);
    QFETCH(bool, enciphers);
    QVERIFY(rc4SetKey(key));
    QCOMPARE(Rc4Key::isLatin1(key), enciphers);
    // Starts as the opposite of the expected result, so the call has to write it.
    bool ok = !enciphers;
    if (!enciphers)
        QTest::ignoreMessage(QtDebugMsg, "RC4: Failed to encrypt, the key has characters outside Latin-1");
    const QString hex = rc4EncryptString(QStringLiteral("G1 X1"), &ok);
    QCOMPARE(ok, enciphers);
    QCOMPARE(hex.isEmpty(), !enciphers);

    const QString older = rc4EncryptString(Rc4Key::fromText(key), QStringLiteral("G1 X1"), &ok);
    QVERIFY(ok);
    QCOMPARE(rc4DecryptString(older, &ok), QStringLiteral("G1 X1"));
    QVERIFY(ok);
}

void tst_rc4::toHex_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("hex");
    // The length is given because the zero byte would otherwise end the literal at once.
    QTest::newRow("0 and 171") << QByteArray("\x00\xab", 2) << QStringLiteral("00AB");
    QTest::newRow("none") << QByteArray() << QString();
    QTest::newRow("all digits") << QByteArray::fromHex("0123456789abcdef") << QStringLiteral("0123456789ABCDEF");
}

void tst_rc4::toHex()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, hex);
    QCOMPARE(toHexString(bytes.constData(), bytes.size()), hex);
    QCOMPARE(toHexString(bytes.constData(), -1), QString());
}

void tst_rc4::hexDecoding_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("4B4F52") << QStringLiteral("KOR");
    QTest::newRow("lower case") << QStringLiteral("4b4f52") << QStringLiteral("KOR");
    QTest::newRow("line end") << QStringLiteral("4B4F52\r\n") << QStringLiteral("KOR");
    // hexToString() ends at a zero byte; hexToBytes() keeps it, as hexRoundTrip() shows.
    QTest::newRow("stops at zero") << QStringLiteral("4B004F52") << QStringLiteral("K");
    QTest::newRow("latin-1") << QStringLiteral("E9FF") << QString::fromUtf8("\xc3\xa9\xc3\xbf");
    // A pair that breaks off after one digit yields that digit's value: "4G" becomes 4, not 0x40.
    QTest::newRow("one digit in a pair") << QStringLiteral("4B4G") << QStringLiteral("K\x04");
    QTest::newRow("empty") << QString() << QString();
}

void tst_rc4::hexDecoding()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(hexToString(hex), text);
}

void tst_rc4::hexRoundTrip()
{
    // Every byte value once, from 255 down to 0, so the zero must survive as the last byte.
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(255 - i));
    const QString hex = toHexString(bytes.constData(), bytes.size());
    QCOMPARE(hex.size(), 512);
    QCOMPARE(hexToBytes(hex), bytes);
    QCOMPARE(hexToBytes(hex.toLower() + QStringLiteral("\n")), bytes);
}

void tst_rc4::fromHexBytesNeedsRoom()
{
    char buffer[4] = {'w', 'x', 'y', 'z'};
    // Six digits need three bytes. With room for two nothing is written, not even the part that
    // would fit.
    fromHexBytes(QStringLiteral("010203"), buffer, 2);
    QCOMPARE(QByteArray(buffer, 4), QByteArray("wxyz"));
    // Exactly enough room: three bytes are written and the "z" behind them stays, so no terminator
    // is added.
    fromHexBytes(QStringLiteral("010203"), buffer, 3);
    QCOMPARE(QByteArray(buffer, 4), QByteArray("\x01\x02\x03z"));
}

void tst_rc4::asciiLinesAsEveryText()
{
    // Lines of every length around the 16-byte steps and past the first
    // keystream, read exactly or from a buffer that goes on behind them.
    const Rc4Key key = Rc4Key::fromText(QStringLiteral("k3y-text-15chrs"));
    // One cipher serves all the lines, so each writeAscii() call must start the keystream again;
    // rc4AppendEncrypted() supplies the expected text.
    Rc4LineCipher cipher(key);
    // Printable ASCII only, codes 32 to 126. As 37 and 95 share no factor, each run of 95
    // characters holds every one of them. The 600 characters cover the longest read, 517 + 16 =
    // 533.
    QByteArray all;
    for (int i = 0; i < 600; ++i)
        all.append(char(32 + (i * 37) % 95));
    QList<int> lengths;
    for (int length = 0; length <= 70; ++length)
        lengths << length;
    lengths << 255 << 256 << 257 << 300 << 517;
    for (const int length : qAsConst(lengths)) {
        const QString text = QString::fromLatin1(all.constData(), length);
        QByteArray expected;
        rc4AppendEncrypted(key, text.constData(), text.size(), &expected);
        for (const int readable : {length, length + 1, length + 15, length + 16}) {
            // Exactly as large as the rules allow, so that a read or write
            // past them is caught.
            std::vector<char> in(all.constData(), all.constData() + readable);
            // Each character becomes two bytes and so four hex digits, and the room follows the
            // readable count, not the length. With length 3 and 19 readable, 76 bytes are provided
            // but only the first 12 are compared; what lies behind them is left open.
            std::vector<char> out(size_t(4 * readable));
            char* end = cipher.writeAscii(in.data(), length, readable, out.data());
            QCOMPARE(int(end - out.data()), 4 * length);
            QCOMPARE(QByteArray(out.data(), 4 * length), expected);
        }
    }
}

// Needs no display, as it runs without a GUI application. The moc include must follow the class,
// because Q_OBJECT is used in a source file here.
QTEST_GUILESS_MAIN(tst_rc4)
#include "tst_rc4.moc"
