/*
 * Checks AES-256-CBC decryption against a published example and against messages encrypted on the
 * spot, then feeds it damaged or wrongly sized input. The messages are made by calling OpenSSL
 * directly, so the code under test does not produce its own test data. Input that cannot be
 * decrypted has to come back as nullopt.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "engine/net/Aes256Cbc.h"
#include "support/LogRecorder.h"

namespace {

using engine::Aes256Cbc;
using engine::Bytes;

// Reads two digits at a time; an odd digit at the end is dropped.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Encrypts with PKCS#7 padding through OpenSSL directly, to make inputs.
Bytes Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // PKCS#7 adds between 1 and 16 bytes, so 16 spare bytes are enough for any length.
    Bytes out(plain.size() + 16);
    int a = 0;
    int b = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, out.data(), &a, plain.data(), static_cast<int>(plain.size()));
    // Writes the padded last block behind the bytes already there; a + b is then the true length.
    EVP_EncryptFinal_ex(ctx, out.data() + a, &b);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(a + b));
    return out;
}

// The CBC-AES256 example of NIST SP 800-38A (F.2.5 and F.2.6).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Aes256CbcTest, DecryptsTheNistVectorsWithTheirPaddingBlock) {
    // The padded message is the NIST ciphertext and one more block of padding.
    const Bytes padded = Encrypt(kKey, kIv, kPlain);
    ASSERT_EQ(padded.size(), kCipher.size() + 16);
    // The 64 plain bytes are four whole blocks, so the padding forms a fifth. CBC chains forwards,
    // which leaves the first four as in the example.
    EXPECT_EQ(Bytes(padded.begin(), padded.begin() + 64), kCipher);
    EXPECT_EQ(Aes256Cbc::Decrypt(kKey, kIv, padded), kPlain);

    // Short messages, down to nothing.
    for (const std::string text : {"", "a", "exactly sixteen!", "a little more than one block"}) {
        // The text of sixteen characters fills its block, so like the empty one it gets a whole
        // block of padding.
        SCOPED_TRACE(text);
        const Bytes plain(text.begin(), text.end());
        EXPECT_EQ(Aes256Cbc::Decrypt(kKey, kIv, Encrypt(kKey, kIv, plain)), plain);
    }
}

TEST(Aes256CbcTest, WrongInputGivesNothing) {
    LogRecorder logs;
    // Two blocks: 20 bytes and 12 of padding.
    const Bytes padded = Encrypt(kKey, kIv, FromHex("00112233445566778899aabbccddeeff00112233"));
    Bytes wrongKey = kKey;
    // The output of a wrong key can end in valid padding by chance, about once in 256. With fixed
    // data the result is fixed too, but a new key or message needs this case checked again.
    wrongKey[0] ^= 0x01;
    Bytes badPadding = padded;
    // CBC mixes each ciphertext block into the next plaintext block. Of 32 bytes this changes
    // number 15, which flips a bit in plaintext byte 31: 12 becomes 13, and the bytes before it no
    // longer agree.
    badPadding[padded.size() - 17] ^= 0x01;  // flips the last plaintext byte (the padding)
    struct Case {
        const char* name;
        Bytes key;
        Bytes iv;
        Bytes data;
    };
    const Case cases[] = {
        {"wrong key", wrongKey, kIv, padded},
        {"bad padding", kKey, kIv, badPadding},
        {"short key", Bytes(kKey.begin(), kKey.begin() + 16), kIv, padded},
        {"short iv", kKey, Bytes(8), padded},
        {"not whole blocks", kKey, kIv, Bytes(padded.begin(), padded.end() - 1)},
        {"empty", kKey, kIv, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Aes256Cbc::Decrypt(c.key, c.iv, c.data), std::nullopt);
    }
}

}  // namespace
