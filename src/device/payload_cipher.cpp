#include "device/payload_cipher.h"

#include <cstring>

#include "device/blowfish.h"
#include "device/command_sector.h"

namespace {
Blowfish payloadCipher;
// Kept as given, for a process that carries the link over to another one.
uint8_t keyBytes[8] = {};
bool keyed = false;
} // namespace

void setPayloadKey(const uint8_t key[8])
{
    payloadCipher.setKey(key, 8);
    std::memcpy(keyBytes, key, sizeof keyBytes);
    keyed = true;
}

bool payloadKey(uint8_t key[8])
{
    if (keyed)
        std::memcpy(key, keyBytes, sizeof keyBytes);
    return keyed;
}

void encipherBlocks(uint8_t* bytes, uint32_t length)
{
    for (uint32_t at = 0; at + 8 <= length; at += 8) {
        uint32_t left = sector::readLe32(bytes + at);
        uint32_t right = sector::readLe32(bytes + at + 4);
        payloadCipher.encrypt(left, right);
        sector::writeLe32(bytes + at, left);
        sector::writeLe32(bytes + at + 4, right);
    }
}

void clearPayloadKey()
{
    payloadCipher = Blowfish();
    std::memset(keyBytes, 0, sizeof keyBytes);
    keyed = false;
}
