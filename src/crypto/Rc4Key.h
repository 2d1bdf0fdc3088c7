#pragma once

#include <QByteArray>
#include <QString>

// One RC4 key. Every use starts the keystream anew, so enciphering and
// deciphering are the same call. A key text of n characters (n > 5) keys with
// its first n - 1 characters, one Latin-1 byte each ("?" above U+00FF).
// Such "?" would make different texts key alike, so enciphering refuses a
// text that is not Latin-1; reading keeps the rule, so older files open.
class Rc4Key
{
public:
    Rc4Key() = default;
    // An empty key when the text is too short.
    static Rc4Key fromText(const QString& text);
    static Rc4Key fromBytes(const QByteArray& bytes);
    static bool isLongEnough(const QString& text) { return text.size() > 5; }
    // True when every character of the text is at most U+00FF.
    static bool isLatin1(const QString& text);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    // XORs the first length bytes of a fresh keystream into bytes.
    void apply(void* bytes, int length) const;
    QByteArray keystream(int length) const;

private:
    QByteArray m_bytes;
    // The cipher state right after the key schedule, so that a fresh
    // keystream costs a copy.
    QByteArray m_schedule;
};

// Lines enciphered each from the start of the keystream, as hexadecimal text
// of their UTF-16LE code units: every line shares one keystream, made once
// and grown for a longer line.
class Rc4LineCipher
{
public:
    explicit Rc4LineCipher(const Rc4Key& key);

    // Appends four digits per code unit; the key must not be empty.
    void append(const QChar* text, int length, QByteArray* hex);
    // The same for ASCII bytes, one code unit each.
    void appendAscii(const char* text, int length, QByteArray* hex);
    // The digits of length ASCII bytes written to out; returns their end.
    // readable bytes from text on may be read (at least length), and out has
    // room for four digits per readable byte: the digits of a line are
    // written in whole steps of 16 bytes where those bytes may be read, the
    // digits past its end to be overwritten.
    char* writeAscii(const char* text, int length, int readable, char* out);

private:
    // The keystream covers at least units code units.
    void cover(int units);
    template <typename UnitAt>
    void appendUnits(int length, QByteArray* hex, UnitAt unitAt);

    Rc4Key m_key;
    QByteArray m_stream;
    // For ASCII, whose high bytes are zero: the stream bytes that meet the
    // low bytes, and the digits of the enciphered high bytes.
    QByteArray m_lowStream;
    QByteArray m_highDigits;
};
