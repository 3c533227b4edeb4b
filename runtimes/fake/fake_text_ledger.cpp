#include "runtimes/fake/fake_text_ledger.h"

#include "runtimes/fake/fake_misuse.h"

TextLedger::~TextLedger()
{
    for (const auto& [block, size] : m_live)
        delete[] block;
}

char* TextLedger::AllocateMemory(std::size_t size)
{
    char* block = new char[size];
    m_live.emplace(block, size);
    allocationSizes.push_back(size);
    return block;
}

void TextLedger::ReleaseMemory(char* block)
{
    ++releases;
    const auto live = m_live.find(block);
    if (live == m_live.end()) {
        ReportFakeMisuse("released a block that is not live");
        return;
    }
    m_live.erase(live);
    delete[] block;
}
