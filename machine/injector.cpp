#include "machine/injector.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "core/cpu.h"
#include "core/machine.h"
#include "machine/host.h"
#include "machine/keys.h"

KeyboardInjector injector;

namespace {

// A buffer of `length` bytes and a final 0, uninitialised; null without memory.
std::unique_ptr<uint8_t[]> allocateText(std::size_t length) {
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[length + 1]);
}

void setText(std::unique_ptr<uint8_t[]> text, std::size_t length) {
    text[length] = 0;
    injector.text = std::move(text);
    injector.length = length;
    injector.readIndex = 0;
}

void discardText() {
    injector.text.reset();
    injector.length = 0;
    injector.readIndex = 0;
}

// The next character to type, at `readIndex` once dropped bytes are
// skipped; 0 at the end. A line feed not preceded by a CR reads as a CR.
uint8_t peekCharacter() {
    const uint8_t* text = injector.text.get();
    for (;;) {
        std::size_t index = injector.readIndex;
        uint8_t c = text[index];
        if (c == 0 || c == 13 || c >= 32) return c;
        if (c == 10 && (index == 0 || text[index - 1] != 13)) return 13;
        ++injector.readIndex;
    }
}

// Runs the processor until it sits in the key loop; false when the
// call's budget runs out first.
bool runToKeyWait(int& budget) {
    budget -= executeUntil(firmwareKeyWait, budget);  // an undefined opcode is stepped over too
    return machine.cpu.PC == firmwareKeyWait;
}

}  // namespace

TextLoad loadClipboardText(ClipboardReader read) {
    discardText();
    std::string clip;
    if (!read || !read(clip)) return textUnreadable;
    std::size_t length = std::min(clip.find('\0'), clip.size());
    if (length == 0) return textNone;
    if (length > maxInjectorText) return textTooLarge;
    std::unique_ptr<uint8_t[]> text = allocateText(length);
    if (!text) return textTooLarge;
    std::copy_n(reinterpret_cast<const uint8_t*>(clip.data()), length, text.get());
    setText(std::move(text), length);
    return textLoaded;
}

TextLoad loadFileText(const std::string& path) {
    discardText();
    // Only regular files: opening a fifo may block, a device may never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return textUnreadable;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return textUnreadable;
    if (size == 0) return textNone;
    if (size > maxInjectorText) return textTooLarge;
    std::unique_ptr<uint8_t[]> text = allocateText(std::size_t(size));
    if (!text) return textTooLarge;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return textUnreadable;
    // A file that shrank since its size was taken gives what is left.
    std::size_t length = std::fread(text.get(), 1, std::size_t(size), file);
    std::fclose(file);
    // The mark some editors put first in a UTF-8 file is no text: typed, its
    // three bytes would spoil the first line (and lose it, for a listing).
    const uint8_t byteOrderMark[3] = {0xEF, 0xBB, 0xBF};
    if (length >= 3 && std::equal(byteOrderMark, byteOrderMark + 3, text.get())) {
        std::copy(text.get() + 3, text.get() + length, text.get());
        length -= 3;
    }
    if (length == 0) return textNone;
    std::replace(text.get(), text.get() + length, uint8_t(0), uint8_t(' '));
    setText(std::move(text), length);
    return textLoaded;
}

void injectorFeed() {
    if (!injector.text) {
        injector.state = injectorIdle;
        return;
    }
    injector.state = injectorFeeding;
    int budget = injectorWaitBound;
    for (int count = 0;;) {
        uint8_t c = peekCharacter();
        if (c == 0) {
            injectorStop();
            return;
        }
        if (!runToKeyWait(budget)) break;  // typed in a later call
        if (!injector.text) return;        // stopped from inside the machine
        latchKey(injectedKeyCode(c));
        machine.cpu.PC = firmwareKeyRead;
        ++injector.readIndex;
        if (c == 13 || ++count >= injector.charsPerCall) break;
    }
    hostPresent();
    injector.state = injectorPending;
}

void injectorStop() {
    discardText();
    injector.state = injectorIdle;
}

void resetInjector() { injector = KeyboardInjector{}; }
