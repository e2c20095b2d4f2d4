// Values the platform hands out. Every block comes from AllocateValue and goes back through ReleaseValue;
// the receiver of a value owns it. Text and TextArray hold their storage that way so that releases happen at
// the end of a scope and an exhausted heap always ends in the run-time error exit with the size asked for.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Never returns null: when memory is exhausted it takes the run-time error exit. Contents are not cleared.
void* AllocateValue(std::size_t sizeBytes);
// An empty reference is ignored.
void ReleaseValue(void* block);

// A NUL-terminated code page 936 byte string that owns its block. An absent text reads as the empty text.
class Text {
public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    Text(Text&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = nullptr; }
    Text& operator=(Text&& other) noexcept;
    ~Text() { ReleaseValue(bytes_); }

    // Takes over a block from AllocateValue that holds a NUL-terminated string.
    static Text Adopt(char* block) {
        Text text;
        text.bytes_ = block;
        return text;
    }
    // A new text holding a copy of the bytes and a terminator; absent when bytes is null.
    static Text Copy(const char* bytes);
    static Text Copy(const char* bytes, std::size_t length);

    bool IsAbsent() const { return bytes_ == nullptr; }
    // Absent, or present with a NUL as its first byte.
    bool IsEmpty() const { return bytes_ == nullptr || bytes_[0] == '\0'; }
    // The bytes, or "" when absent; borrowed for as long as this text lives.
    const char* Bytes() const { return bytes_ ? bytes_ : ""; }
    // The bytes, or null when absent.
    const char* BytesOrNull() const { return bytes_; }
    std::size_t Length() const;
    // Gives up ownership of the block (null when absent).
    char* Release() {
        char* block = bytes_;
        bytes_ = nullptr;
        return block;
    }

private:
    char* bytes_ = nullptr;
};

// A new text made of the given pieces one after the other; a null piece adds no byte.
Text JoinTexts(std::initializer_list<const char*> pieces);

// Lets standard containers take their storage through AllocateValue.
template <typename T> struct ValueAllocator {
    using value_type = T;
    ValueAllocator() = default;
    template <typename U> ValueAllocator(const ValueAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(AllocateValue(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { ReleaseValue(block); }
    template <typename U> bool operator==(const ValueAllocator<U>&) const noexcept { return true; }
};

// A one-dimensional array of texts, counted from 1. Releasing it releases each element, then the array.
class TextArray {
public:
    std::size_t Count() const { return elements_.size(); }
    // Element at a position from 1 to Count(); any other position is a run-time error.
    const Text& At(std::size_t position) const;
    void Append(Text text) { elements_.push_back(std::move(text)); }

private:
    std::vector<Text, ValueAllocator<Text>> elements_;
};
