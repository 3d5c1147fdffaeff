#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes are held in strings. Decoding answers nothing for input that is malformed.
namespace tumble {

// AES-128 in ECB mode with PKCS7 padding. The key has 16 bytes.
std::string EncryptAes(std::string_view aPlain, std::string_view aKey);
std::optional<std::string> DecryptAes(std::string_view aCipher, std::string_view aKey);

std::string EncodeBase64(std::string_view aBytes);
std::optional<std::string> DecodeBase64(std::string_view aText);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view aBytes);

} // namespace tumble
