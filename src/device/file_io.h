// Plain files on this machine (and the device's command file): open, transfer once, close.
#pragma once

#include <cstdint>

int readFileAt(const char* path, uint8_t* buffer, int count, int offset);
int writeFile(const char* path, const uint8_t* buffer, int count);
