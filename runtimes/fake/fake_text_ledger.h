#pragma once
// Text memory that keeps an account of every block: a block released twice, or one it never handed out,
// is a misuse (fake_misuse.h). The fake run time is one; a test that only joins texts can install one
// alone.

#include "program/seam/text_memory.h"

#include <cstddef>
#include <map>
#include <vector>

class TextLedger : public TextMemory {
public:
    ~TextLedger() override;
    char* AllocateMemory(std::size_t size) override;
    void ReleaseMemory(char* block) override;

    std::size_t liveBlocks() const { return m_live.size(); }
    std::vector<std::size_t> allocationSizes;
    std::size_t releases = 0;

private:
    std::map<const char*, std::size_t> m_live;
};
