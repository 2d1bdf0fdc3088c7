/*
 * Reads, makes and uses RSA keys held as PEM text, and turns short messages into hexadecimal
 * ciphertext and back through OpenSSL. The unique_ptr types free the OpenSSL objects on early
 * returns too; a key given to a caller is released from its pointer first. The pass phrase is
 * shared by the whole process: it has to be set before a key pair is generated or an enciphered
 * private key is opened. OpenSSL's error queue is emptied after failures, so that a later log line
 * does not show an old error.
 */
#include "slicing/rsaCrypt.h"

#include "crypto/cryptoLibrary.h"
#include "crypto/hexText.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

// The PKCS#1 public key reader has no EVP counterpart of its own.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <cstring>
#include <memory>

namespace {

struct BioFree
{
    void operator()(BIO* p) const { BIO_free(p); }
};
struct KeyFree
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct CtxFree
{
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
struct BnFree
{
    void operator()(BIGNUM* p) const { BN_free(p); }
};
struct CipherFree
{
    void operator()(EVP_CIPHER* p) const { EVP_CIPHER_free(p); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherFree>;

// Guards passPhraseText. Readers take a copy under the lock and work on that, so a phrase set
// meanwhile does not disturb them.
QMutex passPhraseMutex;
QString passPhraseText;

QString passPhrase()
{
    QMutexLocker lock(&passPhraseMutex);
    return passPhraseText;
}

// libcrypto's text of its last error; the error queue is emptied.
QString cryptoErrorText()
{
    char text[256] = {};
    // The newest entry gives the text, then the whole queue is cleared, so older entries cannot
    // turn up in the text of a later failure.
    ERR_error_string_n(ERR_peek_last_error(), text, sizeof text);
    ERR_clear_error();
    return QString::fromLatin1(text);
}

void logFailure(const char* line)
{
    qDebug().noquote() << QLatin1String(line) + cryptoErrorText();
}

// Blowfish, the cipher of generated private keys, is offered only by the
// legacy provider; the default provider stays loaded beside it. Unloaded at
// exit.
class LegacyProvider
{
public:
    // The 1 retains OpenSSL's fallback providers. Without it, loading a provider by name turns off
    // the automatic loading of the default one, which supplies RSA.
    LegacyProvider() : m_provider(OSSL_PROVIDER_try_load(nullptr, "legacy", 1))
    {
        // A failed load is not reported here; whatever needs Blowfish then fails on its own and
        // logs that.
        if (!m_provider)
            ERR_clear_error();
    }
    ~LegacyProvider()
    {
        if (m_provider)
            OSSL_PROVIDER_unload(m_provider);
    }
    LegacyProvider(const LegacyProvider&) = delete;
    LegacyProvider& operator=(const LegacyProvider&) = delete;

private:
    OSSL_PROVIDER* m_provider;
};

void loadLegacyProvider()
{
    // Built on the first call, and once even if several threads arrive together, so the provider
    // is loaded when private keys are first dealt with.
    static const LegacyProvider legacy;
}

// A memory stream over the zero-terminated bytes (which must outlive it).
BioPtr memoryStream(const QByteArray& bytes)
{
    initCryptoLibrary();
    // The -1 has the length measured up to the first zero byte. The stream reads the bytes in
    // place and makes no copy.
    return BioPtr(BIO_new_mem_buf(bytes.constData(), -1));
}

// Takes ownership at once, so a key of another type is freed here and becomes null. A null key
// passes through.
KeyPtr onlyRsa(EVP_PKEY* key)
{
    KeyPtr owned(key);
    if (owned && !EVP_PKEY_is_a(owned.get(), "RSA"))
        owned.reset();
    return owned;
}

KeyPtr readPkcs1PublicKey(const QByteArray& pem)
{
    BioPtr bio = memoryStream(pem);
    RSA* rsa = bio ? PEM_read_bio_RSAPublicKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!rsa)
        return KeyPtr();
    KeyPtr key(EVP_PKEY_new());
    // EVP_PKEY_assign_RSA takes over rsa only when it succeeds. After a failure it has to be freed
    // by hand; after a success a second free would corrupt the heap.
    if (!key || EVP_PKEY_assign_RSA(key.get(), rsa) != 1) {
        RSA_free(rsa);
        return KeyPtr();
    }
    return key;
}

// Hands the pass phrase to libcrypto; never prompts.
int passPhraseCallback(char* buffer, int size, int rwflag, void* userData)
{
    const auto* pass = static_cast<const QByteArray*>(userData);
    // A phrase longer than OpenSSL's buffer is cut to fit. The bytes are copied without a closing
    // zero, so the returned length tells where they end.
    const int length = qMin(size, pass->size());
    std::memcpy(buffer, pass->constData(), size_t(length));
    return length;
}

// An empty stream counts as a failure. ok is lowered but not raised here, so one flag can gather
// the results of several calls.
QByteArray drain(BIO* bio, bool* ok)
{
    const long pending = long(BIO_ctrl_pending(bio));
    QByteArray bytes(int(pending), '\0');
    if (pending <= 0 || BIO_read(bio, bytes.data(), int(pending)) != int(pending))
        *ok = false;
    return bytes;
}

} // namespace

EVP_PKEY* rsaReadPublicKey(QString pem)
{
    const QByteArray bytes = pem.toLatin1();
    BioPtr bio = memoryStream(bytes);
    if (!bio) {
        logFailure("RSA: Failed to create BIO for public key\n");
        return nullptr;
    }
    KeyPtr key = onlyRsa(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key) {
        // The text may still be in PKCS#1 form. The errors of the first attempt are cleared so
        // that a failure logged below comes from the second, which opens its own stream because
        // this one has been read.
        ERR_clear_error();
        key = readPkcs1PublicKey(bytes);
    }
    if (!key) {
        logFailure("RSA: Failed to read public key\n");
        return nullptr;
    }
    ERR_clear_error();
    return key.release();
}

EVP_PKEY* rsaReadPrivateKey(QString pem)
{
    const QByteArray bytes = pem.toLocal8Bit();
    BioPtr bio = memoryStream(bytes);
    if (!bio) {
        logFailure("RSA: Failed to create BIO for private key\n");
        return nullptr;
    }
    // Has to come before the read: a key enciphered with Blowfish cannot be opened without this
    // provider.
    loadLegacyProvider();
    QByteArray pass = passPhrase().toLocal8Bit();
    KeyPtr key = onlyRsa(PEM_read_bio_PrivateKey(bio.get(), nullptr, passPhraseCallback, &pass));
    if (!key) {
        logFailure("RSA: Failed to read private key\n");
        return nullptr;
    }
    ERR_clear_error();
    return key.release();
}

bool rsaSetPassPhrase(QString passPhrase)
{
    const bool ok = passPhrase.size() > 5;
    QMutexLocker lock(&passPhraseMutex);
    passPhraseText = ok ? passPhrase : QString();
    return ok;
}

QString rsaPublicEncrypt(QString message, QString publicPem, bool* ok)
{
    if (ok)
        *ok = false;
    KeyPtr key(rsaReadPublicKey(publicPem));
    if (!key)
        return QString();
    const QByteArray plain = message.toLatin1();
    // The ciphertext is as long as the modulus: 128 bytes for a 1024-bit key, so 256 digits. The
    // padding takes at least 11 of them, which leaves 117 for the message; a longer one makes the
    // encryption fail.
    QByteArray cipher(EVP_PKEY_get_size(key.get()), '\0');
    size_t length = size_t(cipher.size());
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0
        || EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
                            reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()))
               <= 0
        || length < 1) {
        logFailure("RSA: Failed to encrypt message.\n");
        return QString();
    }
    if (ok)
        *ok = true;
    return toHexString(cipher.constData(), int(length));
}

QString rsaPrivateDecrypt(QString hexCipher, QString privatePem, bool* ok)
{
    if (ok)
        *ok = false;
    KeyPtr key(rsaReadPrivateKey(privatePem));
    if (!key)
        return QString();
    const int size = EVP_PKEY_get_size(key.get());
    // Two digits make a byte, so a 128-byte key needs 256 digits. A shorter text would leave part
    // of cipher unfilled.
    if (hexCipher.size() / 2 != size) {
        qDebug() << "RSA: Failed to decode wrong message length";
        return QString();
    }
    QByteArray cipher(size, '\0');
    fromHexBytes(hexCipher, cipher.data(), cipher.size());
    QByteArray plain(size, '\0');
    // Goes in as the room in plain and comes back as the length of the message without its
    // padding.
    size_t length = size_t(plain.size());
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0
        || EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                            reinterpret_cast<const unsigned char*>(cipher.constData()), size_t(cipher.size()))
               <= 0) {
        logFailure("RSA: Failed to decode message.\n");
        return QString();
    }
    // What lies beyond length is no part of the message, so it is cut off before the search for a
    // zero byte.
    plain.truncate(int(length));
    const int end = plain.indexOf('\0');
    if (ok)
        *ok = true;
    return QString::fromLatin1(plain.constData(), end < 0 ? plain.size() : end);
}

bool rsaGenerateKeyPair(QByteArray* privatePem, QByteArray* publicPem)
{
    initCryptoLibrary();
    CtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    BnPtr exponent(BN_new());
    // Has to start as null, which makes EVP_PKEY_generate allocate the key itself.
    EVP_PKEY* generated = nullptr;
    // The first failing call ends the chain. The order matters: key size and exponent can be set
    // only once the context is prepared for key generation. The set1 call copies the exponent, so
    // exponent still frees its own number.
    if (!ctx || !exponent || BN_set_word(exponent.get(), 3) != 1 || EVP_PKEY_keygen_init(ctx.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), 1024) <= 0
        || EVP_PKEY_CTX_set1_rsa_keygen_pubexp(ctx.get(), exponent.get()) <= 0
        || EVP_PKEY_generate(ctx.get(), &generated) <= 0) {
        qDebug() << "RSA: Failed to generate RSA keypair";
        ERR_clear_error();
        return false;
    }
    KeyPtr key(generated);
    loadLegacyProvider();
    CipherPtr cipher(EVP_CIPHER_fetch(nullptr, "BF-OFB", nullptr));
    if (!cipher) {
        qDebug() << "RSA: Failed to get cipher to encrypt private key";
        ERR_clear_error();
        return false;
    }
    const QByteArray pass = passPhrase().toLocal8Bit();
    BioPtr privateBio(BIO_new(BIO_s_mem()));
    BioPtr publicBio(BIO_new(BIO_s_mem()));
    // Without a pass phrase nothing is written, so no private key is given out under an empty one.
    bool ok = privateBio && publicBio && !pass.isEmpty()
              && PEM_write_bio_PrivateKey_traditional(privateBio.get(), key.get(), cipher.get(),
                                                      reinterpret_cast<const unsigned char*>(pass.constData()),
                                                      pass.size(), nullptr, nullptr)
                     == 1
              && PEM_write_bio_PUBKEY(publicBio.get(), key.get()) == 1;
    // Gathered in local arrays first: the caller's arrays change only when both texts are
    // complete.
    QByteArray privateText;
    QByteArray publicText;
    if (ok) {
        privateText = drain(privateBio.get(), &ok);
        publicText = drain(publicBio.get(), &ok);
    }
    if (!ok) {
        qDebug() << "RSA: Failed to create one of the key in the C-string PEM form ";
        ERR_clear_error();
        return false;
    }
    *privatePem = privateText;
    *publicPem = publicText;
    return true;
}
