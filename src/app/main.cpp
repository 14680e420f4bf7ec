// Looks for the reader, initialises it and says what it found.
#include <cstdio>

#include "device/device_link.h"

int main()
{
    if (!findDevice()) {
        std::puts("Can not open FC Vedori.");
        return 1;
    }
    const uint32_t sent = initDevice(false);
    std::printf("Found the reader on drive %c:.\n", device::driveLetter());
    if (!sent) {
        std::puts("Initialize device error.");
        return 1;
    }
    std::puts("The reader is initialised.");
    return 0;
}
