/*
 * Runs libcrypto's start-up once, even when several threads call together.
 */
#include "crypto/cryptoLibrary.h"

#include <openssl/crypto.h>

void initCryptoLibrary()
{
    static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
    (void)started;
}
