// Flash payloads: the first 8 bytes of every chunk are enciphered with Blowfish under the
// device's own key, each 32-bit half taken little-endian.
#pragma once

#include <cstdint>

void setPayloadKey(const uint8_t key[8]);
// The key last set; false while none is.
bool payloadKey(uint8_t key[8]);
void encipherBlocks(uint8_t* bytes, uint32_t length);

// Back to the unkeyed, all-zero context; only device::resetLinkState() calls it.
void clearPayloadKey();
