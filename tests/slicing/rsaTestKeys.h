/*
 * Gives a test its own RSA key, so that it can decipher what was enciphered with the public half.
 * generate makes the pair and writes out its PEM texts; decrypt then uses the private half kept in
 * the struct. Copies share one EVP_PKEY, which is freed with the last of them.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

// An RSA key pair made in the test, with its public key in both PEM forms.
struct TestRsaKey
{
    std::shared_ptr<EVP_PKEY> key;
    int bytes = 0;
    QString privatePem; // PKCS#8, not enciphered
    QString spkiPem;    // "BEGIN PUBLIC KEY"
    QString pkcs1Pem;   // "BEGIN RSA PUBLIC KEY"

    static TestRsaKey generate(int bits)
    {
        TestRsaKey k;
        k.key.reset(EVP_RSA_gen(unsigned(bits)), EVP_PKEY_free);
        // A failure shows only in the members: no key here, or an empty text for a form that could
        // not be written.
        if (!k.key)
            return k;
        k.bytes = EVP_PKEY_get_size(k.key.get());
        BIO* bio = BIO_new(BIO_s_mem());
        if (PEM_write_bio_PrivateKey(bio, k.key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1)
            k.privatePem = drain(bio);
        // drain has emptied the BIO, else this text would start with the private key.
        if (PEM_write_bio_PUBKEY(bio, k.key.get()) == 1)
            k.spkiPem = drain(bio);
        BIO_free(bio);
        // "type-specific" selects the PKCS#1 form for an RSA key.
        OSSL_ENCODER_CTX* ctx =
            OSSL_ENCODER_CTX_new_for_pkey(k.key.get(), EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
        unsigned char* data = nullptr;
        size_t length = 0;
        if (ctx && OSSL_ENCODER_to_data(ctx, &data, &length) == 1)
            k.pkcs1Pem = QString::fromLatin1(reinterpret_cast<const char*>(data), int(length));
        OPENSSL_free(data);
        OSSL_ENCODER_CTX_free(ctx);
        return k;
    }

    // The raw plain bytes of an RSA PKCS#1 v1.5 cipher text; empty on failure.
    QByteArray decrypt(const QByteArray& cipher) const
    {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr);
        // No plain text is longer than the modulus; the decrypting call lowers length to the real
        // size.
        QByteArray plain(bytes, '\0');
        size_t length = size_t(plain.size());
        const bool ok =
            ctx && EVP_PKEY_decrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0
            && EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length,
                                reinterpret_cast<const unsigned char*>(cipher.constData()), size_t(cipher.size()))
                   > 0;
        EVP_PKEY_CTX_free(ctx);
        return ok ? plain.left(int(length)) : QByteArray();
    }

private:
    static QString drain(BIO* bio)
    {
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        // Copied before the reset, as data points into the BIO's own memory and has no closing
        // zero.
        const QString text = QString::fromLatin1(data, int(length));
        (void)BIO_reset(bio);
        return text;
    }
};
