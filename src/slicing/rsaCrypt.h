#pragma once

#include <QByteArray>
#include <QString>

typedef struct evp_pkey_st EVP_PKEY;

// RSA with PKCS#1 v1.5 padding over libcrypto's EVP interface. Texts are
// taken as Latin-1 bytes; enciphered texts are upper-case hexadecimal.
// Failures write a debug line (with libcrypto's error text where it has one)
// and return null, false or an empty text.

// The message enciphered with the public key of the PEM text (either PEM
// form): 2 * key size digits. At most key size - 11 message bytes.
QString rsaPublicEncrypt(QString message, QString publicPem, bool* ok);
// The RSA public key of the PEM text, SubjectPublicKeyInfo or PKCS#1 form;
// the caller frees it with EVP_PKEY_free.
EVP_PKEY* rsaReadPublicKey(QString pem);
// The RSA private key of the PEM text, opened with the pass phrase; the
// caller frees it with EVP_PKEY_free.
EVP_PKEY* rsaReadPrivateKey(QString pem);
// More than 5 characters: becomes the pass phrase, true; otherwise the
// pass phrase is emptied and false returned.
bool rsaSetPassPhrase(QString passPhrase);
// A new 1024-bit key pair: the private key enciphered under the pass phrase
// with Blowfish OFB, the public key in SubjectPublicKeyInfo form.
bool rsaGenerateKeyPair(QByteArray* privatePem, QByteArray* publicPem);
// The plain text of an rsaPublicEncrypt result, up to its first zero byte.
QString rsaPrivateDecrypt(QString hexCipher, QString privatePem, bool* ok);
