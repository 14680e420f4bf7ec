#include "device/payload_cipher.h"

#include "device/blowfish.h"
#include "device/command_sector.h"

namespace {
Blowfish payloadCipher;
} // namespace

void setPayloadKey(const uint8_t key[8])
{
    payloadCipher.setKey(key, 8);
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
}
