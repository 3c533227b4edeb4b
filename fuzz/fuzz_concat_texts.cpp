// ConcatTexts of eight pieces cut from the input at each zero byte, some of them absent: one block of
// exactly the total plus one, holding the pieces in order.

#include "program/engine/text.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class MeasuredMemory : public TextMemory {
public:
    std::size_t lastSize = 0;
    char* AllocateMemory(std::size_t size) override
    {
        lastSize = size;
        return static_cast<char*>(std::malloc(size));
    }
    void ReleaseMemory(char* block) override { std::free(block); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MeasuredMemory memory;
    InstallMemory(&memory);

    std::vector<std::string> pieces(8);
    std::size_t piece = 0;
    for (std::size_t i = 0; i < size && piece < pieces.size(); ++i) {
        if (data[i] == 0)
            ++piece;
        else
            pieces[piece].push_back(static_cast<char>(data[i]));
    }
    // A piece whose first byte is 0x01 stands for an absent text.
    const char* texts[8];
    std::string expected;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool absent = !pieces[i].empty() && pieces[i][0] == '\x01';
        texts[i] = absent ? nullptr : pieces[i].c_str();
        if (!absent)
            expected += pieces[i];
    }

    const Text joined = ConcatTexts(texts);
    if (memory.lastSize != expected.size() + 1 || expected != joined.get())
        std::abort();
    return 0;
}
