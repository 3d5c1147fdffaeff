/*
 * Encrypts and decrypts byte strings with AES-128, and writes and reads Base64 and MD5 text, on
 * top of Mbed TLS. Both AES functions go through RunCipher, which takes whole blocks only, so
 * padding is added before it and checked and cut off after it. Base64 is decoded by a quick table
 * first, and what that refuses goes to the library. Malformed input to a decoder gives nullopt,
 * while a key of the wrong size or a failing cipher ends in Fail.
 */
#include "platform/storage/Crypto.h"

#include "platform/base/Log.h"

#include <fmt/core.h>
#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/md5.h>

#include <array>

namespace tumble {
namespace {

constexpr std::size_t kBlock = 16;

const unsigned char* BytesOf(std::string_view aText)
{
    return reinterpret_cast<const unsigned char*>(aText.data());
}

unsigned char* RoomOf(std::string& aText)
{
    return reinterpret_cast<unsigned char*>(aText.data());
}

// The size of aBlocks must be a multiple of 16: each turn reads and writes a full block, and a
// remainder would run past the end of both strings.
std::string RunCipher(std::string_view aBlocks, std::string_view aKey, int aDirection)
{
    // Mbed TLS gets only a pointer and a number of bits, so it would read beyond a shorter key.
    if (aKey.size() != kBlock) {
        Fail("a cipher key has 16 bytes");
    }
    mbedtls_aes_context lCipher;
    mbedtls_aes_init(&lCipher);
    // AES decrypts with a key schedule of its own, so the direction has to choose the setup too.
    const auto lSetKey = aDirection == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    bool lFailed = lSetKey(&lCipher, BytesOf(aKey), kBlock * 8) != 0;
    std::string lResult(aBlocks.size(), '\0');
    for (std::size_t lAt = 0; lAt < aBlocks.size() && !lFailed; lAt += kBlock) {
        lFailed = mbedtls_aes_crypt_ecb(&lCipher, aDirection, BytesOf(aBlocks) + lAt, RoomOf(lResult) + lAt) != 0;
    }
    // Failures are only noted until here, so that the context is released on either path.
    mbedtls_aes_free(&lCipher);
    if (lFailed) {
        Fail("the cipher failed");
    }
    return lResult;
}

} // namespace

std::string EncryptAes(std::string_view aPlain, std::string_view aKey)
{
    // Between 1 and 16 bytes, each holding their number: 5 bytes of text get 11 bytes of value 11,
    // and 16 bytes get a whole further block, so the end can be told apart from the text.
    const std::size_t lPadding = kBlock - aPlain.size() % kBlock;
    return RunCipher(std::string(aPlain).append(lPadding, char(lPadding)), aKey, MBEDTLS_AES_ENCRYPT);
}

std::optional<std::string> DecryptAes(std::string_view aCipher, std::string_view aKey)
{
    // Even an empty text encrypts to one block, so empty input is malformed. The check also lets
    // back() below rely on a last byte.
    if (aCipher.empty() || aCipher.size() % kBlock != 0) {
        return std::nullopt;
    }
    std::string lPlain = RunCipher(aCipher, aKey, MBEDTLS_AES_DECRYPT);
    const std::size_t lPadding = static_cast<unsigned char>(lPlain.back());
    // All the padding bytes must hold their number. A wrong key mostly shows here, but can pass by
    // chance, for instance when the last byte comes out as 1.
    if (lPadding == 0 || lPadding > kBlock || !lPlain.ends_with(std::string(lPadding, lPlain.back()))) {
        return std::nullopt;
    }
    lPlain.resize(lPlain.size() - lPadding);
    return lPlain;
}

std::string EncodeBase64(std::string_view aBytes)
{
    // Room for the closing zero that the library writes as well: 5 bytes need 7 / 3 * 4 + 1 = 9.
    // The length it gives back leaves that zero out, so 8 remain.
    std::string lText((aBytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t lLength = 0;
    mbedtls_base64_encode(RoomOf(lText), lText.size(), &lLength, BytesOf(aBytes), aBytes.size());
    lText.resize(lLength);
    return lText;
}

namespace {

// The text that EncodeBase64 writes, decoded by a table; anything else is left to the library, whose decoder takes
// the same time for every character and so, on a large file, takes most of the load.
std::optional<std::string> DecodePlainBase64(std::string_view aText)
{
    static const std::array<signed char, 256> kValues = [] {
        std::array<signed char, 256> lValues{};
        lValues.fill(-1);
        constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < kDigits.size(); ++i) {
            lValues[static_cast<unsigned char>(kDigits[i])] = static_cast<signed char>(i);
        }
        return lValues;
    }();
    const std::size_t lPadding = aText.ends_with("==") ? 2 : aText.ends_with('=') ? 1 : 0;
    if (aText.empty() || aText.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string lBytes(aText.size() / 4 * 3, '\0');
    const auto* lIn = BytesOf(aText);
    auto* lOut = RoomOf(lBytes);
    const std::size_t lGroups = aText.size() / 4;
    for (std::size_t lGroup = 0; lGroup < lGroups; ++lGroup, lIn += 4, lOut += 3) {
        // The padding of the last group counts as zeros.
        const bool lLast = lGroup + 1 == lGroups;
        const int lA = kValues[lIn[0]];
        const int lB = kValues[lIn[1]];
        const int lC = lLast && lPadding >= 2 ? 0 : kValues[lIn[2]];
        const int lD = lLast && lPadding >= 1 ? 0 : kValues[lIn[3]];
        // Characters outside the alphabet are -1, and the combined value is negative if one of the
        // four is. An "=" before the padding is refused in this way too.
        if ((lA | lB | lC | lD) < 0) {
            return std::nullopt;
        }
        // Four digits of 6 bits make three bytes. "Zm8=" gives 25, 38, 60 and 0, so 0x666F00,
        // which is "fo" and a zero byte that the resize below cuts off.
        const unsigned lBits = unsigned(lA) << 18 | unsigned(lB) << 12 | unsigned(lC) << 6 | unsigned(lD);
        lOut[0] = static_cast<unsigned char>(lBits >> 16);
        lOut[1] = static_cast<unsigned char>(lBits >> 8);
        lOut[2] = static_cast<unsigned char>(lBits);
    }
    lBytes.resize(lBytes.size() - lPadding);
    return lBytes;
}

} // namespace

std::optional<std::string> DecodeBase64(std::string_view aText)
{
    if (std::optional<std::string> lPlain = DecodePlainBase64(aText)) {
        return lPlain;
    }
    // Decoded bytes are fewer than the characters they come from, so the size of the text is room
    // enough.
    std::string lBytes(aText.size(), '\0');
    std::size_t lLength = 0;
    if (mbedtls_base64_decode(RoomOf(lBytes), lBytes.size(), &lLength, BytesOf(aText), aText.size()) != 0) {
        return std::nullopt;
    }
    lBytes.resize(lLength);
    return lBytes;
}

std::string Md5Hex(std::string_view aBytes)
{
    std::array<unsigned char, 16> lDigest{};
    mbedtls_md5_ret(BytesOf(aBytes), aBytes.size(), lDigest.data());
    std::string lText;
    for (const unsigned char lByte : lDigest) {
        // Two digits for each byte keep the leading zero: 10 becomes "0a".
        lText += fmt::format("{:02x}", lByte);
    }
    return lText;
}

} // namespace tumble
