#pragma once

#include <QByteArray>
#include <QString>

// The cipher of one STL read or write: taken from the process-wide STL
// password and cipher flag when the job starts, so that a job never depends
// on the shared RC4 key. Every facet's 36 vertex bytes are combined with the
// same first 36 bytes of the password's RC4 keystream.
class StlCipher
{
public:
    // Plain: nothing is enciphered or deciphered.
    StlCipher() = default;
    StlCipher(const QString& password, bool flag);
    // From the process-wide password and flag.
    static StlCipher current();

    // Reading: the flag asks for deciphering (a no-op without a key).
    bool isOn() const { return m_bFlag; }
    // Writing: a marked header and enciphered vertices.
    bool enciphersOnWrite() const { return m_bFlag && !m_sPassword.isEmpty(); }
    // A password that gives no RC4 key (5 characters or fewer).
    bool hasKey() const { return m_bHasKey; }
    // Writing refuses a password with characters outside Latin-1.
    bool isLatin1() const;
    // The 80-byte header: "encrypted:", the password digest in hexadecimal
    // and zero bytes; empty when no digest can be had.
    QByteArray header() const;
    // Enciphers or deciphers the 36 vertex bytes of one facet in place.
    void apply(char* vertexBytes) const;

private:
    QString m_sPassword;
    bool m_bFlag = false;
    bool m_bHasKey = false;
    unsigned char m_keystream[36] = {};
};

// 32 upper-case hexadecimal digits of the MD5 digest of the password's
// UTF-16LE code units; empty when the crypto library offers no MD5.
QString stlPasswordDigest(const QString& password);

// Process-wide STL password and cipher flag, set by the main window around
// one load or save job.
void setStlPassword(const QString& password);
QString stlPassword();
bool stlCipherFlag();

// Detection of the mark; resets the password and sets the flag when the
// header starts with it.
bool isEncryptedStl(const QString& file, const QString& ext);
bool readStlEncryptionFlag(const QString& file);
// The mark alone, with the process-wide values left as they are.
bool hasStlEncryptionMark(const QString& file, const QString& ext);
// The current password against the digest in the file's header.
bool checkStlPassword(const QString& file, const QString& ext);
bool checkStlPasswordHeader(const QString& file);
