#include "devsim/jedec_flash.h"

#include <algorithm>

namespace devsim {

namespace {
constexpr uint32_t kUnlock1 = 0x5555;
constexpr uint32_t kUnlock2 = 0x2AAA;
} // namespace

JedecFlash::JedecFlash(size_t size, std::shared_ptr<SimClock> clock, uint64_t eraseMs, uint32_t commandMask,
                       size_t sectorSize, uint8_t makerId, uint8_t deviceId)
    : data_(size, 0xFF), clock_(std::move(clock)), eraseMs_(eraseMs), commandMask_(commandMask),
      sectorSize_(sectorSize), makerId_(makerId), deviceId_(deviceId)
{
}

bool JedecFlash::busy() const
{
    return clock_->nowMs() < busyUntil_;
}

uint8_t JedecFlash::read(uint32_t address)
{
    if (busy()) {
        // During an erase DQ7 reads 0 (the complement of the erased bit) and DQ6 toggles on every read.
        toggle_ = !toggle_;
        return toggle_ ? 0x40 : 0x00;
    }
    if (state_ == State::ProductId) {
        const uint32_t low = address & 0xFF;
        return low == 0 ? makerId_ : low == 1 ? deviceId_ : 0x00;
    }
    return data_[chipAddress(address)];
}

void JedecFlash::write(uint32_t address, uint8_t value)
{
    if (busy())
        return;  // the chip ignores the bus until the erase is done
    if (value == 0xF0 && state_ != State::Program) {
        state_ = State::Read;  // reset: leaves product id mode and drops a half-written command
        return;
    }
    switch (state_) {
    case State::Read:
    case State::ProductId:
        if (isCommand(address, kUnlock1) && value == 0xAA)
            state_ = State::Unlocked1;
        break;
    case State::Unlocked1:
        state_ = isCommand(address, kUnlock2) && value == 0x55 ? State::Unlocked2 : State::Read;
        break;
    case State::Unlocked2:
        if (!isCommand(address, kUnlock1))
            state_ = State::Read;
        else if (value == 0xA0)
            state_ = State::Program;
        else if (value == 0x80)
            state_ = State::EraseSetup;
        else if (value == 0x90)
            state_ = State::ProductId;
        else
            state_ = State::Read;
        break;
    case State::Program:
        // Programming only clears bits; an unerased cell keeps its zeros.
        if (programBudget_ > 0) {
            data_[chipAddress(address)] &= value;
            if (programBudget_ != SIZE_MAX)
                --programBudget_;
        }
        state_ = State::Read;
        break;
    case State::EraseSetup:
        state_ = isCommand(address, kUnlock1) && value == 0xAA ? State::EraseUnlocked1 : State::Read;
        break;
    case State::EraseUnlocked1:
        state_ = isCommand(address, kUnlock2) && value == 0x55 ? State::EraseUnlocked2 : State::Read;
        break;
    case State::EraseUnlocked2:
        if (value == 0x10 && isCommand(address, kUnlock1)) {
            std::fill(data_.begin(), data_.end(), 0xFF);
            busyUntil_ = clock_->nowMs() + eraseMs_;
        } else if (value == 0x30) {
            const size_t start = chipAddress(address) / sectorSize_ * sectorSize_;
            std::fill(data_.begin() + static_cast<std::ptrdiff_t>(start),
                      data_.begin() + static_cast<std::ptrdiff_t>(std::min(start + sectorSize_, data_.size())), 0xFF);
            busyUntil_ = clock_->nowMs() + eraseMs_;
        }
        state_ = State::Read;
        break;
    }
}

} // namespace devsim
