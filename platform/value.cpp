/*
 * Allocates and frees the blocks behind texts and arrays. Text::Copy and JoinTexts ask for one
 * byte more than the content, fill the block, terminate it and pass it to Text::Adopt, which owns
 * it from then on. AllocateValue and ReleaseValue both report to ValueAccounting, so a block must
 * pass through both for the count to balance.
 */
#include "platform/value.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/runtime_error.h"
#include "platform/value_accounting.h"

void* AllocateValue(std::size_t sizeBytes) {
    // malloc may answer a request for 0 bytes with null, which would look like exhausted memory,
    // so one byte is asked for instead.
    void* block = ValueAccounting::ShouldFail(sizeBytes) ? nullptr : std::malloc(sizeBytes == 0 ? 1 : sizeBytes);
    if (block == nullptr) {
        char digits[24];
        *std::to_chars(digits, digits + sizeof digits - 1, sizeBytes).ptr = '\0';
        // "分配 " and " 字节内存失败!": code page 936 bytes, written out so that every compiler stores them alike.
        char message[64] = "\xB7\xD6\xC5\xE4 ";
        std::strcat(std::strcat(message, digits), " \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!");
        RaiseRuntimeError(0, message);
    }
    ValueAccounting::Allocated();
    return block;
}

void ReleaseValue(void* block) {
    if (block == nullptr)
        return;
    ValueAccounting::Released();
    std::free(block);
}

Text& Text::operator=(Text&& other) noexcept {
    // Moving a text onto itself would otherwise release its block and leave it absent.
    if (this != &other) {
        ReleaseValue(bytes_);
        bytes_ = other.bytes_;
        other.bytes_ = nullptr;
    }
    return *this;
}

Text Text::Copy(const char* bytes) { return bytes ? Copy(bytes, std::strlen(bytes)) : Text(); }

Text Text::Copy(const char* bytes, std::size_t length) {
    char* block = static_cast<char*>(AllocateValue(length + 1));
    std::memcpy(block, bytes, length);
    block[length] = '\0';
    return Adopt(block);
}

std::size_t Text::Length() const { return bytes_ ? std::strlen(bytes_) : 0; }

Text JoinTexts(std::initializer_list<const char*> pieces) {
    std::size_t total = 0;
    for (const char* piece : pieces)
        total += piece ? std::strlen(piece) : 0;
    // The pieces "ab", null and "c" give a total of 3 and a block of 4 bytes.
    char* block = static_cast<char*>(AllocateValue(total + 1));
    char* end = block;
    for (const char* piece : pieces) {
        if (piece == nullptr)
            continue;
        std::size_t length = std::strlen(piece);
        std::memcpy(end, piece, length);
        end += length;
    }
    *end = '\0';
    return Text::Adopt(block);
}

const Text& TextArray::At(std::size_t position) const {
    // Position 0 must be caught here, because the subtraction below would wrap around.
    if (position < 1 || position > elements_.size())
        RaiseRuntimeError(0, "\xCA\xFD\xD7\xE9\xCF\xC2\xB1\xEA\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7!"); // "数组下标超出范围!"
    return elements_[position - 1];
}
