#pragma once
// The memory that texts live in while they pass between the program and its run time, and Text, the
// handle that gives a block back exactly once. Every run time is a TextMemory; so is anything that only
// joins texts, such as a fuzz target, without a window in sight.

#include <cstddef>
#include <string_view>

class TextMemory {
public:
    virtual ~TextMemory() = default;

    // Never returns null: a request the system cannot meet ends the program, since no caller tests it.
    virtual char* AllocateMemory(std::size_t size) = 0;
    // Never given null.
    virtual void ReleaseMemory(char* block) = 0;
};

// The memory that Text and the text routines use. Installing a run time installs it too.
TextMemory& Memory();
void InstallMemory(TextMemory* memory);

// The process heap, for run times that keep no account of their blocks.
char* HeapAllocate(std::size_t size);
void HeapRelease(char* block);

class HeapTextMemory : public TextMemory {
public:
    char* AllocateMemory(std::size_t size) override { return HeapAllocate(size); }
    void ReleaseMemory(char* block) override { HeapRelease(block); }
};

// A text from Memory(), or absent. It hands its block back to ReleaseMemory exactly once.
class Text {
public:
    Text() = default;
    static Text Adopt(char* block)
    {
        Text text;
        text.m_block = block;
        return text;
    }
    // A new block of the bytes' length plus one, holding the bytes and a terminating zero.
    static Text CopyOf(std::string_view bytes);
    Text(Text&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    Text& operator=(Text&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_block = other.m_block;
            other.m_block = nullptr;
        }
        return *this;
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { reset(); }

    // Null when absent.
    const char* get() const { return m_block; }
    bool isAbsent() const { return m_block == nullptr; }
    void reset()
    {
        if (m_block) {
            char* block = m_block;
            m_block = nullptr;
            Memory().ReleaseMemory(block);
        }
    }

private:
    char* m_block = nullptr;
};
