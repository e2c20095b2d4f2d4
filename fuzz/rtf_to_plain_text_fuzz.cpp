// What must hold for every sample text the user can type: the conversion stays inside the text and its
// terminator, leaves the text as it was, never outputs more bytes than it read, depends on nothing but the text,
// and hands back every block it took. A text without a byte that RTF reads as markup comes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/rtf_to_plain_text.h"
#include "platform/value_accounting.h"

namespace {

void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "RtfToPlainText: %s\n", property);
        std::abort();
    }
}

bool HoldsMarkup(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (std::strchr("\\{}\r\n", text[i]) != nullptr)
            return true;
    return false;
}

bool SameResult(const Text& a, const Text& b) {
    return a.IsAbsent() == b.IsAbsent() && std::strcmp(a.Bytes(), b.Bytes()) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text ends at the first NUL, as a typed text does; the block has no byte to spare after the terminator.
    const void* nul = std::memchr(data, 0, size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data) : size;
    std::unique_ptr<char[]> input(new char[length + 1]);
    std::memcpy(input.get(), data, length);
    input[length] = '\0';
    std::unique_ptr<char[]> original(new char[length + 1]);
    std::memcpy(original.get(), input.get(), length + 1);

    const long outstanding = ValueAccounting::Outstanding();
    {
        Text first = RtfToPlainText(input.get());
        Require(std::memcmp(input.get(), original.get(), length + 1) == 0, "the input was changed");
        Require(first.Length() <= length, "the result is longer than the input");

        Text second = RtfToPlainText(input.get());
        Require(SameResult(first, second), "the same input gave another result");

        if (!HoldsMarkup(input.get(), length)) {
            if (length == 0)
                Require(first.IsAbsent(), "the empty text gave a result");
            else
                Require(!first.IsAbsent() && std::strcmp(first.Bytes(), input.get()) == 0,
                        "a text without markup was changed");
        }
    }
    Require(ValueAccounting::Outstanding() == outstanding, "a block was not released");
    return 0;
}
