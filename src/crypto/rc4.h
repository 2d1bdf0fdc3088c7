#pragma once

#include <QString>

class Rc4Key;

// The process-wide RC4 key used by the enciphered G-code writer. Every call
// that enciphers starts the keystream anew from the current key.

// More than 5 characters: becomes the key (its first size - 1 characters
// key the cipher), true. Otherwise the key is emptied and false returned.
bool rc4SetKey(const QString& key);
// A random key of 15 characters with codes 32 to 128.
void rc4GenerateRandomKey();
// Such a random key without touching the process-wide one; empty when the
// random generator fails.
QString rc4RandomKeyText();
QString rc4GetKey();
// RC4 over length bytes in place; false for no buffer, no length or no key.
bool rc4Crypt(void* bytes, int length);
// UTF-16LE code units of text, enciphered, as hexadecimal text; refused
// (empty, ok false) while the key has characters outside Latin-1.
QString rc4EncryptString(const QString& text, bool* ok);
// The same with a key of the caller's own.
QString rc4EncryptString(const Rc4Key& key, const QString& text, bool* ok);
// Appends that hexadecimal text, as bytes, for length code units of text;
// the key must not be empty.
void rc4AppendEncrypted(const Rc4Key& key, const QChar* text, int length, QByteArray* hex);
// The inverse of rc4EncryptString, up to the first zero code unit.
QString rc4DecryptString(const QString& hex, bool* ok);
